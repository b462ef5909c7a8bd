# The store channel that a build is for.
set(BRIMBLET_CHANNEL FDalmo CACHE STRING "The store channel: a name of emChannel")
set_property(CACHE BRIMBLET_CHANNEL PROPERTY STRINGS None Pelto Ravik Sonmar Tavel Korrin Dunvel Brisca FDalmo)
set(BRIMBLET_AGENT FDalmoAgent CACHE STRING "The class that talks to the channel's host application")
set_property(CACHE BRIMBLET_AGENT PROPERTY STRINGS FDalmoAgent VantrelAgent DefaultAgent)
set(BRIMBLET_CHANNEL_CONFIG ${PROJECT_SOURCE_DIR}/tools/channel/channel.json
    CACHE FILEPATH "The channel's configuration, as readable JSON")
# It ships inside the program, so it keeps the file from casual editing and no more.
set(BRIMBLET_CONFIG_PASSWORD tuv487 CACHE STRING "The password of the ciphered configuration")
