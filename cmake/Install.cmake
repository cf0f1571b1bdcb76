# The installed tree can be moved anywhere: the program finds its library and its resources beside its own folder.
install(TARGETS kovrelandine game RUNTIME DESTINATION bin LIBRARY DESTINATION lib)
install(DIRECTORY ${RESOURCE_DIR} DESTINATION share)
install(FILES ${RESOURCE_DIR}/common/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME kovrelandine.png)
install(FILES assets/kovrelandine.desktop DESTINATION share/applications)

# The notices of the other works in the installed files, beside the fonts' licences: the sound font that the sounds
# are rendered with, and the libraries that are compiled into the program. Each is its Debian package's own.
foreach(work TimGM6mb:timgm6mb-soundfont CLI11:libcli11-dev GLM:libglm-dev RapidJSON:rapidjson-dev utfcpp:libutfcpp-dev)
    string(REPLACE ":" ";" work ${work})
    list(GET work 0 name)
    list(GET work 1 package)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/kovrelandine/fonts RENAME ${name}-LICENSE.txt)
endforeach()
# The sound font's notice names the licence by its place on a Debian system, which an installed copy may not have.
install(FILES /usr/share/common-licenses/GPL-2 DESTINATION share/kovrelandine/fonts RENAME GPL-2.txt)
