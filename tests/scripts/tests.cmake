# The include-layer check itself, on fixture trees and on this tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME check_layers
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_layers_test.py)
set_tests_properties(check_layers PROPERTIES LABELS unit TIMEOUT 60)
