// tagharvest-cli: collects a hashtag's posts from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tagharvest::run_cli(args, std::cout, std::cerr);
}
