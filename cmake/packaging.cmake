# Installation and packages, all through CPack (scripts/package builds them):
#   Windows: an NSIS installer and a portable zip of the two programs;
#   Debian:  a .deb with both programs, a desktop entry and the icon.

set(CPACK_PACKAGE_VENDOR "Sorvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Sorvane <tagharvest@sorvane.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://go.sorvane.com/s/tagharvest")
set(CPACK_PACKAGE_EXECUTABLES "")  # shortcuts are made below, with their own start folder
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
  set(CPACK_NSIS_PACKAGE_NAME "Tagharvest")
  set(CPACK_NSIS_DISPLAY_NAME "Tagharvest ${PROJECT_VERSION}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/assets/tagharvest.ico")
  set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/assets/tagharvest.ico")
  set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\tagharvest.exe")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # The program writes into the folder it starts in: the shortcut starts it in the user's
  # Documents\Tagharvest, made here, never in the installation folder. A machine-wide install
  # puts the shortcut in every user's Start menu.
  # (NSIS takes single quotes; a backslash is written four times to reach the script as one.)
  set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  SetShellVarContext current
  CreateDirectory '$DOCUMENTS\\\\Tagharvest'
  SetOutPath '$DOCUMENTS\\\\Tagharvest'
  StrCmp $SV_ALLUSERS 'AllUsers' 0 +2
    SetShellVarContext all
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Tagharvest.lnk' '$INSTDIR\\\\bin\\\\tagharvest.exe'
  SetOutPath '$INSTDIR'
")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Tagharvest.lnk'
")
else()
  include(GNUInstallDirs)
  install(TARGETS tagharvest-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(TARGET tagharvest)
    install(TARGETS tagharvest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(PROGRAMS "${PROJECT_SOURCE_DIR}/packaging/tagharvest-desktop"
            DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagharvest)
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/tagharvest.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/tagharvest.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  endif()

  set(CPACK_PACKAGE_NAME "tagharvest")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tagharvest_<version>_amd64.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # dependencies computed from the binaries
  # The window needs Qt's platform plugins, which no library of it links to.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_PACKAGE_DESCRIPTION "Tagharvest collects the public posts of one hashtag, without logging in, into a
folder of pictures and videos and a spreadsheet that lists every file.")
endif()

include(CPack)
