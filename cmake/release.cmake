# The release, the first three parts of the game's version; the fourth, the
# build number, is the count of commits (cmake/version.cmake).
set(KUBRIN_RELEASE 0.1.0)
