# A system-wide installation under /usr, and its Debian package (cpack -G DEB):
#   bin/                        verbatrix, verbatrix-cli, verbatrix-install
#   lib/verbatrix/              the document component (and, in a package of
#                               its own, the Writer backend)
#   share/verbatrix/            the factory data each user's folder is made from
#   share/man/man1/             the man pages
#   share/applications/, share/icons/   the menu entry and its icon
# The programs recognise this layout around themselves and make a user's own
# program folder from share/verbatrix on first start.
#
# Two packages: verbatrix (component "program") and, where the Writer backend
# was built, verbatrix-writer (component "writer") with libvxwriter.so alone,
# so that only the latter depends on LibreOffice.

# Packing takes what the build made; it builds nothing itself (build the
# programs target first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
install(TARGETS verbatrix verbatrix-cli verbatrix-install RUNTIME DESTINATION bin)
install(FILES $<TARGET_FILE:prjdll> DESTINATION lib/verbatrix)
if(TARGET vxwriter)
  install(TARGETS vxwriter LIBRARY DESTINATION lib/verbatrix COMPONENT writer)
endif()
install(DIRECTORY ${VX_STAGE_DIR}/ DESTINATION share/verbatrix
        PATTERN "lib" EXCLUDE PATTERN "man" EXCLUDE)
install(FILES ${VX_MAN_PAGES} DESTINATION share/man/man1)

# The menu entry runs the program from the PATH.
file(READ ${CMAKE_SOURCE_DIR}/install/program/desktop/verbatrix.desktop.in VX_DESKTOP_ENTRY)
string(REPLACE "@VERBATRIX_EXEC@" "verbatrix" VX_DESKTOP_ENTRY "${VX_DESKTOP_ENTRY}")
string(REPLACE "@VERBATRIX_TRYEXEC@" "verbatrix" VX_DESKTOP_ENTRY "${VX_DESKTOP_ENTRY}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/verbatrix.desktop CONTENT "${VX_DESKTOP_ENTRY}" @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/verbatrix.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/install/program/desktop/verbatrix.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME verbatrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Verbatrix developers <verbatrix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diction checker for commonly confused words")
set(CPACK_PACKAGE_DESCRIPTION
  "Verbatrix walks through a document word by word and stops at each word that is easily confused "
  "with another (their/there/they're, affect/effect, form/from...), shows its group with usage notes "
  "and replaces the word on request. It reads .txt, .md, .docx and .odt files and comes with a window, "
  "a command line and a lexicon of some two thousand words.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://verbatrix.invalid/")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME verbatrix)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The Writer backend depends on the same version of the programs (a component
# dependency), on a Writer to talk to, and on what dpkg-shlibdeps finds for it.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_WRITER_PACKAGE_NAME verbatrix-writer)
set(CPACK_DEBIAN_WRITER_PACKAGE_DEPENDS "libreoffice-writer | libreoffice-writer-nogui")
# Each package's summary line is the common one above.
set(CPACK_DEBIAN_WRITER_DESCRIPTION
  "The LibreOffice Writer backend of Verbatrix. With it Verbatrix also checks the document open in "
  "LibreOffice Writer, without closing it: the found word is selected in Writer and replaced there with its formatting, as one step of "
  "Writer's undo.")
string(REPLACE ";" "" CPACK_DEBIAN_WRITER_DESCRIPTION "${CPACK_DEBIAN_WRITER_DESCRIPTION}")
include(CPack)
if(TARGET vxwriter)
  cpack_add_component(writer DEPENDS program)
endif()
