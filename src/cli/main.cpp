// tagharvest-cli: collects a hashtag's posts from the command line.
#include <iostream>

#include "cli/cli.hpp"
#include "collect/platform.hpp"

int main(int argc, char** argv) {
  tagharvest::use_utf8_console();
  return tagharvest::run_cli(tagharvest::utf8_arguments(argc, argv), std::cout, std::cerr);
}
