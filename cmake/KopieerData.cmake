# Copies Data, Beeld and Geluid beside the program. The score table is the
# players' own once the game has written it: it is copied only when missing.
foreach(map Data Beeld Geluid)
  file(GLOB bestanden RELATIVE "${BRON}/${map}" "${BRON}/${map}/*")
  file(MAKE_DIRECTORY "${DOEL}/${map}")
  foreach(bestand IN LISTS bestanden)
    set(doel "${DOEL}/${map}/${bestand}")
    if(bestand STREQUAL "scores1.dat" AND EXISTS "${doel}")
      continue()
    endif()
    file(COPY_FILE "${BRON}/${map}/${bestand}" "${doel}" ONLY_IF_DIFFERENT)
  endforeach()
endforeach()
