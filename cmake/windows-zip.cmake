# What cmake --install puts in a folder on Windows, and the zip that cpack
# makes of it, relalg-VERSION-windows-x64.zip: relalg.exe, the examples
# with the exercise set, the manual as text, the licences of relalg and of
# the runtime linked into it, and the page.
install(TARGETS relalg RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples)
install(FILES ${PROJECT_SOURCE_DIR}/doc/manual.md DESTINATION . RENAME manual.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows-licencek.txt DESTINATION . RENAME licencek.txt)
install(FILES ${relalg_oldal} DESTINATION web OPTIONAL)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME relalg-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
