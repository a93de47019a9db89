# Runs the build's checks of the fixed addresses on the values given with
# -DSCORE_SERVER=... -DHOME_PAGE=... -DMAIL=... and prints the score server's
# base address; a refused value ends the run with an error.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/FixedAddresses.cmake)
brickvault_score_server_base("${SCORE_SERVER}" base)
brickvault_check_home_page("${HOME_PAGE}")
brickvault_check_mail("${MAIL}")
message("base=${base}")
