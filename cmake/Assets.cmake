# The programs find their assets in ../share/games/brimblet, in the build tree as after installing.
# Not in ../share/brimblet: under the prefix ~/.local, that is the folder of the player's record.
set(BRIMBLET_ASSET_DIR ${PROJECT_BINARY_DIR}/share/games/brimblet)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CopyAssets.cmake @ONLY
     CONTENT [[file(COPY "@PROJECT_SOURCE_DIR@/assets/" DESTINATION "@BRIMBLET_ASSET_DIR@")]])
add_custom_target(brimblet-assets ALL COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/CopyAssets.cmake
                  COMMENT "Copying assets")

install(DIRECTORY ${BRIMBLET_ASSET_DIR}/ DESTINATION share/games/brimblet)
install(FILES packaging/brimblet.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brimblet.svg)
