# What a Linux desktop needs besides the two programs: the read-me, a menu
# entry and the icon in the sizes it is drawn at.

set(SAVEFORGE_DOCDIR share/doc/saveforge)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/ReadMe.txt DESTINATION ${SAVEFORGE_DOCDIR})

foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/app/icons/saveforge-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME saveforge.png)
endforeach()

# Help > View ReadMe.txt opens the file in the current folder, so the menu
# entry starts the editor where the read-me is installed. The prefix is only
# known at install time (cmake --install --prefix), so the line is added then.
install(CODE "
  set(_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/data/saveforge.desktop\" _entry)
  string(APPEND _entry \"Path=\${_prefix}/${SAVEFORGE_DOCDIR}\\n\")
  set(_target \"\$ENV{DESTDIR}\${_prefix}/share/applications/saveforge.desktop\")
  message(STATUS \"Installing: \${_target}\")
  file(WRITE \"\${_target}\" \"\${_entry}\")
")
