# Sourced by the build scripts: Debian's build flags with every hardening feature
# (bind-now too), read by CMake at a build folder's configure, and reproducible
# manual page dates (the time of the commit built).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
export CXXFLAGS LDFLAGS SOURCE_DATE_EPOCH
