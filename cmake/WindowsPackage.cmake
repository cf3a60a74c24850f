# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package: saveforge-VERSION-windows-x64.zip and .msi in the
# build folder (scripts/windows-package.sh), made by `make windows`.
set(SAVEFORGE_WINDOWS_PACKAGE_NAME saveforge-${PROJECT_VERSION}-windows-x64)
set(_out ${CMAKE_BINARY_DIR}/${SAVEFORGE_WINDOWS_PACKAGE_NAME})
add_custom_command(
  OUTPUT ${_out}.zip ${_out}.msi
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows-package.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
          ${SAVEFORGE_WINDOWS_QT} ${PROJECT_VERSION}
  DEPENDS saveforge saveforge-cli ${CMAKE_SOURCE_DIR}/scripts/windows-package.sh
          ${CMAKE_SOURCE_DIR}/scripts/windows-installer-source.sh ${CMAKE_SOURCE_DIR}/ReadMe.txt
          ${CMAKE_SOURCE_DIR}/LICENSE
  COMMENT "The Windows package: zip and installer")
add_custom_target(windows-package DEPENDS ${_out}.zip ${_out}.msi)
