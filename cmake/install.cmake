# Installs like a desktop program: the binary, its desktop entry, icons and AppStream metainfo;
# CPack turns the same rules into a .deb whose dependencies are Debian's runtime packages.
include(GNUInstallDirs)

set(SARVINT_APP_ID org.quorvel.Sarvint)
install(TARGETS sarvint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/desktop/${SARVINT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/${SARVINT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/skull.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SARVINT_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES resources/icons/hicolor/sarvint-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SARVINT_APP_ID}.png)
endforeach()

if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME sarvint)
  set(CPACK_PACKAGE_VENDOR Quorvel)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Intensive-care severity scores (APACHE-III, CRIB, APGAR, SAPS II, Glasgow)")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel <sarvint@quorvel.org>")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # Libraries the binary links come from dpkg-shlibdeps; plugins are loaded at run time, so they
  # are named: the platform plugins; Qt's own texts in Russian come from its translations. The
  # pictures are rendered at build time, so the SVG module is not needed to run.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
  include(CPack)
endif()
