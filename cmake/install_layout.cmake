# Where an install puts the game (Debian's layout for games), in one place:
# the install rules use these folders and the executable finds its assets
# from its own folder through the relative path between them.
set(FD_INSTALL_BINDIR games)
set(FD_INSTALL_ASSETDIR share/games/first-day)
set(FD_INSTALL_DATADIR share)
file(RELATIVE_PATH FD_ASSETS_FROM_EXE /prefix/${FD_INSTALL_BINDIR} /prefix/${FD_INSTALL_ASSETDIR})
