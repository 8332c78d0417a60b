# The Debian package, built from the install rules: cpack -G DEB in the built build folder packs
# what the build made as teron_VERSION-1_ARCH.deb, VERSION the one the build wrote
# (CPackVersion.cmake.in, cmake/TeronVersion.cmake). Its dependencies are the runtime libraries
# the installed programs link (found by dpkg-shlibdeps), the Qt platform plugins a window needs,
# and the Japanese Gothic face the windows are laid out for.
set(CPACK_PACKAGE_NAME teron)
set(CPACK_PACKAGE_VERSION ${TERON_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TERON_DEBIAN_REVISION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackVersion.cmake.in
  ${PROJECT_BINARY_DIR}/CPackVersion.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackVersion.cmake)
set(CPACK_PACKAGE_VENDOR "Teron maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "setting program of a public-address installation")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Teron lays out a public-address and emergency-announcement installation"
  "built around KZ main units: its units, zones, microphones, patterns and"
  "timers. It keeps the installation in a project file, prints its reports"
  "and exchanges it with the main unit over a serial line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TERON_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
include(CPack)

# The copyright and change log every Debian package carries, installed by cmake --install too.
# The build writes the change log from the git history (cmake/TeronVersion.cmake); it is
# compressed as Debian wants it: at the highest level, without a time stamp.
set(changelog ${TERON_VERSION_DIR}/changelog)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${changelog}.gz COMMAND ${GZIP} -9nkf ${changelog} DEPENDS ${changelog}
  COMMENT "Compressing the package's change log" VERBATIM)
add_custom_target(teron_changelog ALL DEPENDS ${changelog}.gz)
add_dependencies(teron_changelog teron_version)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/teron)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${doc_dir})
install(FILES ${changelog}.gz RENAME changelog.Debian.gz DESTINATION ${doc_dir})
