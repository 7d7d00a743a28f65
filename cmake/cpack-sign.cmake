# Run by CPack once the files are staged and stripped, before it packs them: signs the Windows
# programs (scripts/windows/sign, which does nothing without a certificate).
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*.exe")
if(programs)
  execute_process(COMMAND "${CPACK_TAGHARVEST_SIGN}" ${programs} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "signing the programs failed")
  endif()
endif()
