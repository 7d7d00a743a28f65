# Installation and packages, all through CPack (scripts/package builds them):
#   Windows: an NSIS installer (cmake/nsis) and a portable zip of the two programs, with the
#            marker of portable mode beside them (packaging/portable);
#   Debian:  a .deb with both programs, their manual pages, a desktop entry, AppStream
#            metadata, icons, and the copyright and changelog that Debian asks for.

# The changelog's top entry is this release: its version must be the project's, and its date
# (TAGHARVEST_RELEASE_DATE, as 2026-12-15) goes into the manual pages and the AppStream metadata.
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^tagharvest \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog_top}\": its top entry must be version ${PROJECT_VERSION}")
endif()
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" changelog_trailer
     REGEX "^ -- .*  [A-Z][a-z][a-z], [0-9][0-9]? [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9] " LIMIT_COUNT 1)
if(NOT changelog_trailer MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: the top entry has no \" -- name <address>  date\" line")
endif()
set(day "${CMAKE_MATCH_1}")
set(year "${CMAKE_MATCH_3}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
set(TAGHARVEST_RELEASE_DATE "${year}-${month}-${day}")

# Installs `source` gzipped as Debian wants it (-n: no name or time inside, so the same bytes
# every build), configured first when its name ends in .in (@PROJECT_VERSION@ and the date).
function(tagharvest_install_gzipped source destination)
  get_filename_component(name "${source}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  set(plain "${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}")
  configure_file("${source}" "${plain}" @ONLY)
  add_custom_command(OUTPUT "${plain}.gz"
                     COMMAND gzip -9nkf "${plain}"
                     DEPENDS "${plain}" VERBATIM)
  add_custom_target(gzip-${name} ALL DEPENDS "${plain}.gz")
  install(FILES "${plain}.gz" DESTINATION ${destination})
endfunction()

set(CPACK_PACKAGE_VENDOR "Sorvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Sorvane <tagharvest@sorvane.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://go.sorvane.com/s/tagharvest")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS tagharvest-cli RUNTIME DESTINATION bin)
  if(TARGET tagharvest)
    install(TARGETS tagharvest RUNTIME DESTINATION bin)
  endif()
  install(FILES "${PROJECT_SOURCE_DIR}/LICENSE-THIRD-PARTY.txt" DESTINATION .)
  set(TAGHARVEST_THIRD_PARTY_LICENSES "" CACHE PATH "Licence texts of the libraries linked in (Qt's LICENSES folder)")
  if(TAGHARVEST_THIRD_PARTY_LICENSES)
    install(DIRECTORY "${TAGHARVEST_THIRD_PARTY_LICENSES}/" DESTINATION licenses)
  endif()

  set(CPACK_PACKAGE_NAME "Tagharvest")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tagharvest")
  set(CPACK_PACKAGE_FILE_NAME "Tagharvest-${PROJECT_VERSION}-win64")
  set(CPACK_GENERATOR NSIS ZIP)
  set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack-per-generator.cmake")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  # makensis makes a 32-bit installer unless told otherwise; a 64-bit-only system cannot start it.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  # Our own installer script (cmake/nsis/NSIS.template.in): per-user without administrator
  # rights by default, machine-wide on request, upgrades in place.
  list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/cmake/nsis")
  set(CPACK_NSIS_PACKAGE_NAME "Tagharvest")
  set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/assets/tagharvest.ico")
  set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/assets/tagharvest.ico")
  set(CPACK_TAGHARVEST_VERSION_4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  # Signing, when TAGHARVEST_SIGNING_CERT names a certificate at packing time: the staged
  # programs here, the uninstaller and the installer from the installer's script.
  set(CPACK_TAGHARVEST_SIGN "${PROJECT_SOURCE_DIR}/scripts/windows/sign")
  set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-staged.cmake")
  # The zip alone carries portable mode's marker beside the programs (cmake/cpack-per-generator.cmake).
  set(CPACK_TAGHARVEST_PORTABLE_MARKER "${PROJECT_SOURCE_DIR}/packaging/portable")
  # The uninstall entry's icon: the window's program, or the command line's where it is alone.
  if(TARGET tagharvest)
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\tagharvest.exe")
  else()
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\tagharvest-cli.exe")
  endif()
else()
  include(GNUInstallDirs)
  set(docdir "${CMAKE_INSTALL_DATADIR}/doc/tagharvest")
  install(TARGETS tagharvest-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION ${docdir})
  tagharvest_install_gzipped("${PROJECT_SOURCE_DIR}/packaging/changelog" ${docdir})
  tagharvest_install_gzipped("${PROJECT_SOURCE_DIR}/packaging/man/tagharvest-cli.1.in" ${CMAKE_INSTALL_MANDIR}/man1)
  if(TARGET tagharvest)
    install(TARGETS tagharvest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    tagharvest_install_gzipped("${PROJECT_SOURCE_DIR}/packaging/man/tagharvest.1.in" ${CMAKE_INSTALL_MANDIR}/man1)
    install(PROGRAMS "${PROJECT_SOURCE_DIR}/packaging/tagharvest-desktop"
            DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagharvest)
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/com.sorvane.tagharvest.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/com.sorvane.tagharvest.metainfo.xml.in"
                   com.sorvane.tagharvest.metainfo.xml @ONLY)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/com.sorvane.tagharvest.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 22 24 32 48 64 128 256)
      install(FILES "${PROJECT_SOURCE_DIR}/assets/hicolor/${size}x${size}/tagharvest.png"
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES "${PROJECT_SOURCE_DIR}/assets/tagharvest.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()

  set(CPACK_PACKAGE_NAME "tagharvest")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tagharvest_<version>_amd64.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION "net")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # dependencies computed from the binaries
  # The window needs Qt's platform plugins, which no library of it links to.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_PACKAGE_DESCRIPTION "Tagharvest collects the public posts of one hashtag, without logging in, into a
folder of pictures and videos and a spreadsheet that lists every file.")
endif()

include(CPack)
