# Run by CPack once the files are staged and stripped, before it packs them: signs the Windows
# programs (scripts/windows/sign, which does nothing without a certificate), then gives every
# staged file the time SOURCE_DATE_EPOCH when it is set, so that the installer, which stores
# its files' times, holds the same bytes in every build of a commit.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*.exe")
if(programs)
  execute_process(COMMAND "${CPACK_TAGHARVEST_SIGN}" ${programs} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "signing the programs failed")
  endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
  if(staged)
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "the staged files' times could not be set")
    endif()
  endif()
endif()
