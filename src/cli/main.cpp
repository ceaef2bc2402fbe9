#include <iostream>

#include "cli/CliSupport.hpp"

int main(int argc, char** argv) { return zelkano::cli::Run(argc, argv, std::cout, std::cerr); }
