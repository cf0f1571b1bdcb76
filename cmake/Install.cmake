# The installed tree can be moved anywhere: the program finds its library and its resources beside its own folder.
install(TARGETS kovrelandine game RUNTIME DESTINATION bin LIBRARY DESTINATION lib)
install(DIRECTORY ${RESOURCE_DIR} DESTINATION share)
install(FILES ${RESOURCE_DIR}/common/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME kovrelandine.png)
install(FILES assets/kovrelandine.desktop DESTINATION share/applications)
