# Read by CPack for each generator: the Windows installer's file name says what it is.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
# The zip is the portable package: tagharvest.portable beside the programs keeps their settings
# and log in their folder. The installer has none, so an installed Tagharvest keeps them in the
# user's profile; nor does any install rule, so neither has the Debian package.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INSTALLED_DIRECTORIES "${CPACK_TAGHARVEST_PORTABLE_MARKER};bin")
else()
  unset(CPACK_INSTALLED_DIRECTORIES)
endif()
