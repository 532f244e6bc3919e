# Installing the game as any Debian game is installed: the program among the
# games, its shipped files read-only in a data folder of its own, and what the
# desktop needs to show it in the menu and the software centre.

set(VALTEKST_ID nl.zovaro.Valtekst)
set(PAKKET ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS valtekst RUNTIME DESTINATION ${VALTEKST_INSTALL_BINDIR})
# The game beyond its splash, which the program loads as it starts, in a
# folder of its own among the libraries.
install(TARGETS valtekst_spel LIBRARY DESTINATION ${VALTEKST_INSTALL_MODULEDIR})
# The shipped files, less any score table a build folder has gathered.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Data ${PROJECT_SOURCE_DIR}/Beeld ${PROJECT_SOURCE_DIR}/Geluid
        DESTINATION ${VALTEKST_INSTALL_DATADIR})

# The launcher names the program and its working folder with whole paths, so
# it is written at install time, for the prefix of that install.
install(CODE "
  set(VALTEKST_PROGRAMMA \"\${CMAKE_INSTALL_PREFIX}/${VALTEKST_INSTALL_BINDIR}/valtekst\")
  set(VALTEKST_DATAMAP \"\${CMAKE_INSTALL_PREFIX}/${VALTEKST_INSTALL_DATADIR}\")
  configure_file(\"${PAKKET}/${VALTEKST_ID}.desktop.in\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${VALTEKST_ID}.desktop\"
                 @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${VALTEKST_ID}.desktop\")
")
install(FILES ${PAKKET}/${VALTEKST_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# A shared list of words of the week opens the game with a double-click.
install(FILES ${PAKKET}/${VALTEKST_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${VALTEKST_ID}.xml)
foreach(maat 16 32 48 64 128 256)
  install(FILES ${PAKKET}/icons/${VALTEKST_ID}-${maat}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}x${maat}/apps
          RENAME ${VALTEKST_ID}.png)
endforeach()
install(FILES ${PAKKET}/icons/${VALTEKST_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian keeps manual pages and changelogs compressed, without a time stamp.
set(GEPAKT ${PROJECT_BINARY_DIR}/pakket)
add_custom_command(OUTPUT ${GEPAKT}/valtekst.6.gz ${GEPAKT}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GEPAKT}
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${PAKKET}/valtekst.6 ${GEPAKT}/valtekst.6.gz
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${PAKKET}/changelog ${GEPAKT}/changelog.gz
  DEPENDS ${PAKKET}/valtekst.6 ${PAKKET}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(valtekst_pakketdocs ALL DEPENDS ${GEPAKT}/valtekst.6.gz ${GEPAKT}/changelog.gz)
install(FILES ${GEPAKT}/valtekst.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PAKKET}/copyright ${GEPAKT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/valtekst)

# cpack in the build folder makes a .deb that pulls in what the game needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valtekst)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ZOVARO)
set(CPACK_PACKAGE_CONTACT "ZOVARO <info@zovaro.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.zovaro.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no shared library names: the window system's plugin, the soundfont the
# tunes play with, the fonts the screens are laid out in, Qt's Dutch words, the
# Dutch dictionary of the dictation, the SQLite driver of the learning record
# (a Qt plugin, loaded by name), and the Dutch hyphenation patterns and word
# list the spelling categories of a teacher's own words are proposed from.
# (Hunspell's and libhyphen's own libraries come in through the shared
# libraries, with their versions.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n, hunspell-nl, libqt6sql6-sqlite, hyphen-nl, wdutch")
# A class's record on a school server needs Qt's PostgreSQL driver; a game
# at home plays the same without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql, shared-mime-info")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing and spelling game for Dutch-speaking children")
set(CPACK_PACKAGE_DESCRIPTION "A word drops down a city skyline; the child types it and presses 'Juist ?'
before it hits the ground, where it bursts. Words of 7 to 12 letters, series
of 10, 20 or 30 words, a top ten for every user, sound effects, background
music with a choice of tunes, and a scrolling help text, all in Dutch. A
teacher can give the game word lists of their own.")
include(CPack)
