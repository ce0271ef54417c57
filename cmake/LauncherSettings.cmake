# What is fixed when the launcher is built. docs/settings.md describes each variable.
set(VEXLO_VERSION 0.4.5)

set(stand_in "https://127.0.0.1:18443")
set(VEXLO_APP_ID "local.vexlo.launcher" CACHE STRING "Name of the per-user data folder")
set(VEXLO_API_URL "${stand_in}/api/v1/launcher" CACHE STRING "The maker's web API")
set(VEXLO_UPDATE_URL "${stand_in}/updates" CACHE STRING "The game content server")
set(VEXLO_RELEASE_FEED_URL "${stand_in}/updates/launcher/latest.json"
  CACHE STRING "The launcher's release feed")
set(VEXLO_INVITE_HOST "127.0.0.1" CACHE STRING "Host of the community group's invite links")
set(VEXLO_RELEASE_PUBKEY "" CACHE STRING "minisign public key file in base64, for releases")

# Without a key of the maker's, the build trusts a throw-away pair, with which the tests sign.
if(NOT VEXLO_RELEASE_PUBKEY)
  set(key "${CMAKE_BINARY_DIR}/release-key")
  if(NOT EXISTS "${key}.pub")
    execute_process(COMMAND minisign -G -W -f -p "${key}.pub" -s "${key}.key"
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  execute_process(COMMAND openssl base64 -A -in "${key}.pub"
    OUTPUT_VARIABLE VEXLO_RELEASE_PUBKEY OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
