# The same bytes from every build of a commit, in whatever folder it is checked out: the packaged
# programs name their sources relative to the checkout and the build folder (assertions, __FILE__,
# what is left of debugging information), and a Windows program carries no link time in its
# header. The time that does go into the packages is SOURCE_DATE_EPOCH (scripts/package sets it
# from the changelog's top entry; cmake/cpack-staged.cmake gives it to the staged files).
if(TAGHARVEST_PACKAGED)
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
  if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
  endif()
endif()
