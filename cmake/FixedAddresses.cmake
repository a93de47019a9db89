# The game's three fixed addresses (score server, home page, maker's mail) are
# chosen when it is built. These functions check a configured value and turn
# it into the form the code uses, and make the one object file that holds the
# values, so that builds for different servers differ in that object only.

# Score server: plain http (the game refuses https when it sends), a host
# name or dotted IPv4 address, an optional port. The score script's path may
# be given too, or a trailing slash; both are taken off, because the game
# appends the script path itself. The base address goes to out_var.
function(brickvault_score_server_base address out_var)
  set(what "BRICKVAULT_SCORE_SERVER=\"${address}\"")
  if(address MATCHES "^[Hh][Tt][Tt][Pp][Ss]:")
    message(FATAL_ERROR "${what}: the game sends its scores over plain http only "
      "and refuses an https address when it sends; give an http:// address.")
  endif()
  if(NOT address MATCHES "^[Hh][Tt][Tt][Pp]://([A-Za-z0-9][A-Za-z0-9.-]*)(:([0-9]+))?(/php/score\\.php)?/?$")
    message(FATAL_ERROR "${what} is not a score server address. Give "
      "http://HOST or http://HOST:PORT (a host name or dotted IPv4 address, no "
      "user, query or spaces), optionally followed by / or /php/score.php/.")
  endif()
  set(host "${CMAKE_MATCH_1}")
  set(port "${CMAKE_MATCH_3}")
  if(NOT port STREQUAL "")
    if(port MATCHES "^0" OR port GREATER 65535)
      message(FATAL_ERROR "${what}: the port must be a number from 1 to 65535.")
    endif()
    string(APPEND host ":${port}")
  endif()
  set(${out_var} "http://${host}" PARENT_SCOPE)
endfunction()

# Home page: an http or https address without spaces or quotes; the links
# hand it to the desktop's browser as it is.
function(brickvault_check_home_page address)
  if(NOT address MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^/?# \t\"\\\\]+(/[^ \t\"\\\\]*)?$")
    message(FATAL_ERROR "BRICKVAULT_HOME_PAGE=\"${address}\" is not a web address. "
      "Give http://HOST/... or https://HOST/..., without spaces or quotes.")
  endif()
endfunction()

# Mail: one "@" with something on either side; the About box puts "mailto:"
# in front of it.
function(brickvault_check_mail address)
  if(NOT address MATCHES "^[^@ \t\"\\\\<>]+@[^@ \t\"\\\\<>]+$")
    message(FATAL_ERROR "BRICKVAULT_MAIL=\"${address}\" is not a mail address. "
      "Give NAME@DOMAIN.")
  endif()
endfunction()

# brickvault_add_addresses_unit(<target> <STATIC|OBJECT> <score server> <home page> <mail>)
# Builds addresses/FixedAddresses.cpp against a header generated from the
# given values (checked as above) into a folder of the target's own.
function(brickvault_add_addresses_unit target kind score_server home_page mail)
  brickvault_score_server_base("${score_server}" BRICKVAULT_SCORE_SERVER_BASE)
  brickvault_check_home_page("${home_page}")
  brickvault_check_mail("${mail}")
  set(BRICKVAULT_HOME_PAGE_ADDRESS "${home_page}")
  set(BRICKVAULT_MAIL_ADDRESS "${mail}")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}-generated)
  configure_file(${CMAKE_SOURCE_DIR}/addresses/BuildAddresses.h.in
                 ${generated}/BuildAddresses.h @ONLY)
  add_library(${target} ${kind} ${CMAKE_SOURCE_DIR}/addresses/FixedAddresses.cpp)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_include_directories(${target} PRIVATE ${generated}
                             PUBLIC ${CMAKE_SOURCE_DIR}/addresses)
endfunction()
