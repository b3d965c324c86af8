# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh builds with profiles and packs).
# Its dependencies are computed from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvala)
set(CPACK_PACKAGE_VENDOR "The Corvala developers")
set(CPACK_PACKAGE_CONTACT "The Corvala developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bilingual scientific calculator that explains every step")
set(CPACK_PACKAGE_DESCRIPTION "Corvala is a scientific calculator in English and German. Formulas are typed
or built on a keypad; it computes like a pocket calculator while it can and
switches to formula parsing with four priority classes when it must. One log
explains every action, the other keeps every calculation with its steps.

The same calculator runs in the terminal (corvala --eval) for scripts and
batch calculations.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CORVALA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# German menus and buttons of the toolkit, the fonts the window asks for, and the desktop's opener
# for manuals, exports and folders: the calculator works without each of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-core, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
