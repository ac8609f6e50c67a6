# Gives the files staged for the .deb Debian's layout before they are packed: a game is started from
# /usr/games (the launcher finds the rest from there as it does from bin/, one level below the
# prefix), and the package carries its copyright and its changelog.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/rozal ${staged}/games/rozal)
file(REMOVE_RECURSE ${staged}/bin)

set(documents ${staged}/share/doc/${CPACK_PACKAGE_NAME})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${documents})
execute_process(COMMAND gzip -9 --no-name --stdout ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    OUTPUT_FILE ${documents}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
