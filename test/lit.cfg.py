# Configuration of the program tests: textual IR or bitcode in, assembly, IR
# and messages out, checked with FileCheck.
import os
import shutil
import sys

import lit.formats
from lit.llvm import llvm_config

config.name = "Velmor"
config.test_format = lit.formats.ShTest(not llvm_config.use_lit_shell)
config.suffixes = [".ll", ".test", ".mir", ".s"]
config.excludes = ["Inputs"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.velmor_obj_root, "test")

# The tests must not depend on the caller's environment.
config.environment.pop("ENV_VEKT", None)
config.environment.pop("LINK_ENV", None)

llvm_config.with_system_environment(["HOME", "TMPDIR"])
llvm_config.with_environment("PATH", config.velmor_tools_dir, append_path=True)
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)

tools = ["kgenvekt", "kjoin", "kgen-as", "kgen-dis", "kgen-iopdump", "kgen-mir", "kgen-vektsim",
         "kgen-cc", "kgen-looptest"]
for tool in tools:
    path = os.path.join(config.velmor_tools_dir, tool)
    if os.path.exists(path):
        config.available_features.add(tool)
llvm_config.add_tool_substitutions(
    [t for t in tools if os.path.exists(os.path.join(config.velmor_tools_dir, t))],
    [config.velmor_tools_dir])
llvm_config.add_tool_substitutions(
    ["FileCheck", "not", "count", "llvm-as", "llvm-dis", "llvm-bcanalyzer",
     "llvm-readelf", "llvm-dwarfdump", "llvm-mc", "yaml2obj", "lli", "clang",
     "split-file"],
    [config.llvm_tools_dir])

# Random programs for the differential tests.
if shutil.which('csmith') and os.path.isdir('/usr/include/csmith'):
    config.available_features.add('csmith')

# The Python test drivers that the build copies next to the programs.
for tool in ('kgen-opt-oracle', 'kgen-run-passes'):
    config.substitutions.append(
        ('%' + tool, '"%s" "%s"' % (sys.executable,
                                    os.path.join(config.velmor_tools_dir,
                                                 tool))))
