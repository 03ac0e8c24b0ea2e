# Sourced by the scripts that run programs under Wine in a prefix of their own.

# stop_wine_server PREFIX: ends PREFIX's Wine server and waits until it is
# gone, before the prefix itself is removed: a prefix made next may get the
# same inode, and with it this server's socket. A server that has already
# ended is no failure, also in a script that stops at the first one.
stop_wine_server() {
  WINEPREFIX=$1 /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$1 timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true
}
