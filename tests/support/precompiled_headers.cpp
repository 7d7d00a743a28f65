// Holds nothing: the test programs' shared precompiled header is made with this file
// (tagharvest_test_headers in tests/CMakeLists.txt).
