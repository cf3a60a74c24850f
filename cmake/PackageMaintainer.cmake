# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack as it runs (CPACK_PROJECT_CONFIG_FILE), so the package names
# whoever builds it, as Debian's own tools do: DEBEMAIL (or EMAIL), either
# "NAME <ADDRESS>" or the address alone with DEBFULLNAME (or NAME). Without
# them the field keeps the project's name and no address, since it has none.

set(_address "$ENV{DEBEMAIL}")
if(_address STREQUAL "")
  set(_address "$ENV{EMAIL}")
endif()
set(_name "$ENV{DEBFULLNAME}")
if(_name STREQUAL "")
  set(_name "$ENV{NAME}")
endif()
if(_address MATCHES "<.+>")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${_address}")
elseif(NOT _address STREQUAL "")
  if(_name STREQUAL "")
    set(_name "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${_name} <${_address}>")
endif()
# The install cpack runs next signs the changelog with the same.
set(ENV{SAVEFORGE_PACKAGER} "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
