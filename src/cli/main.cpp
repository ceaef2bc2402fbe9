#include <iostream>  // first: it defines __GLIBC__ on systems with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "cli/CliSupport.hpp"

#include "core/common/OutputFile.hpp"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The heap grows in steps of 32 MB instead of 128 KB: a tool that writes a million lines
    // otherwise makes thousands of calls to the system to grow it, one for every few hundred lines
    // (its threads' heaps grow by mprotect), each costly on a virtual machine. The memory of a step
    // is only reserved; pages count once they are used.
    mallopt(M_TOP_PAD, 32 << 20);
#endif
    zelkano::InstallInterruptCleanup();
    return zelkano::cli::Run(argc, argv, std::cout, std::cerr);
}
