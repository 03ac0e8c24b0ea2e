# Sourced by the scripts that run programs under Wine in a prefix of their own.

# stop_wine_server PREFIX: ends PREFIX's Wine server and waits until it is
# gone, before the prefix itself is removed: a prefix made next may get the
# same inode, and with it this server's socket.
stop_wine_server() {
  # No server left (stopped already) is not a failure, under set -e either.
  WINEPREFIX=$1 /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$1 timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true
  return 0
}
