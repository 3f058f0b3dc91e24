"""Runs one end-to-end unittest file: run_e2e.py FILE.py; exit status 1 when a test fails."""

import importlib.util
import os
import sys
import unittest


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: run_e2e.py FILE.py")
    path = os.path.abspath(sys.argv[1])
    sys.path.insert(0, os.path.dirname(path))
    found = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(path))[0], path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    tests = unittest.defaultTestLoader.loadTestsFromModule(module)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(tests)
    sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)


if __name__ == "__main__":
    main()
