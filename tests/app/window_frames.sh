# Where openbox puts a window's frame, for the window-manager tests; sourced
# after tests/support/x_session.sh.

# The frame as "left top right bottom", from the client's place and the
# extents the manager gives it.
has_extents() { [[ $(xprop -id "$1" _NET_FRAME_EXTENTS) == *=* ]]; }
frame() {
  local id=$1 info x y w h l r t b
  x_until 5 has_extents "$id" || true
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
  w=$(sed -n 's/.*Width: *//p' <<< "$info")
  h=$(sed -n 's/.*Height: *//p' <<< "$info")
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}
centre() { read -r l t r b <<< "$1"; echo $(((l + r) / 2)) $(((t + b) / 2)); }
is_near() { # "x y" "x y"
  read -r ax ay <<< "$1"; read -r bx by <<< "$2"
  ((ax - bx <= 1 && bx - ax <= 1 && ay - by <= 1 && by - ay <= 1))
}
# The frame's centre is at the point, or at the centre of another window's
# frame; the last one measured is in $frame_centre.
centre_is() { # id "x y" [id whose frame's centre is wanted]
  frame_centre=$(centre "$(frame "$1")")
  wanted=$2
  [[ -z "${3:-}" ]] || wanted=$(centre "$(frame "$3")")
  is_near "$frame_centre" "$wanted"
}
# The manager may still be placing or decorating the window on a busy
# machine, so the centre is looked at again for a while before it counts.
centred_at() { # id "x y" what [id whose frame's centre is expected]
  x_until 5 centre_is "$1" "$2" "${4:-}" || fail "$3: centre $frame_centre, expected $wanted"
}
