//===- CheckPassOptions.h - Refuse code-generation pass names ---*- C++ -*-===//

#ifndef VELMOR_SUPPORT_CHECKPASSOPTIONS_H
#define VELMOR_SUPPORT_CHECKPASSOPTIONS_H

namespace velmor {

/// Selects the list of code-generation pass names that the command line of
/// architecture \p Arch must not name (0 switches the check off).
void setLLCPassArgument(int Arch);

/// Reports every argument that names a listed pass (as "-name", "--name" or
/// with "=value") like an unknown option. Returns true when one was found.
bool checkCommandlineOption(int Argc, const char *const *Argv);

} // namespace velmor

#endif // VELMOR_SUPPORT_CHECKPASSOPTIONS_H
