# What cmake --install puts in place under any prefix on Linux, and the
# Debian package that cpack -G DEB makes of it.
include(GNUInstallDirs)
install(TARGETS relalg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual page and the changelog go compressed, as Debian keeps them;
# -n leaves the time out, so that the same sources give the same files.
configure_file(${PROJECT_SOURCE_DIR}/doc/relalg.1 relalg.1 @ONLY)
foreach(doc relalg.1 changelog)
  set(forras ${PROJECT_BINARY_DIR}/${doc})
  if(doc STREQUAL changelog)
    set(forras ${PROJECT_SOURCE_DIR}/packaging/changelog)
  endif()
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${doc}.gz
    COMMAND gzip -9nc ${forras} > ${PROJECT_BINARY_DIR}/${doc}.gz DEPENDS ${forras})
endforeach()
add_custom_target(tomoritett ALL DEPENDS ${PROJECT_BINARY_DIR}/relalg.1.gz
                  ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/relalg.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/relalg.bash-completion DESTINATION
        ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME relalg)
# The examples with their reports, and the exercise set.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# The page, where the web preset has built it.
install(FILES ${relalg_oldal} DESTINATION ${CMAKE_INSTALL_DATADIR}/relalg/web OPTIONAL)

# The package's fields.
set(RELALG_MAINTAINER "relalg authors <relalg@relalg.org>" CACHE STRING
    "The package's maintainer, name and address")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relational algebra evaluator for learning and teaching")
# CPack puts the summary first and indents each line of the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "relalg evaluates one relational algebra query over relations written in a
plain text file, and writes a report: the query, every relation as it was
read, and the result, in the layout of the input file. It explains every
mistake at its piece of the query, shows each step of an evaluation, has
a prompt for trying queries, and checks students' answers against a key,
with the smallest input on which a wrong answer differs.
.
The package holds the program, its manual page, bash completion, the
examples with an exercise set, and, when it was built, a page that runs
the same evaluator offline in a browser (/usr/share/relalg/web).")
set(CPACK_PACKAGE_CONTACT ${RELALG_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
