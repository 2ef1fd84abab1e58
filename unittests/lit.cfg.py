# Runs every GoogleTest program built under unittests/ (names end in "Tests").
import os

import lit.formats

config.name = "Velmor-Unit"
config.suffixes = []
config.test_source_root = os.path.join(config.velmor_obj_root, "unittests")
config.test_exec_root = config.test_source_root
config.test_format = lit.formats.GoogleTest(".", "Tests")
config.environment.pop("ENV_VEKT", None)
config.environment.pop("LINK_ENV", None)
