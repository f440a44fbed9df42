#!/usr/bin/env python3
"""Runs scripts/check-test-metatypes on scratch trees with one test file planted in each."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "check-test-metatypes"

# (row name, what the file defines, the declaration, whether the check passes)
CASES = [
    ("a struct of the file", "struct Placed { int x; };", "Placed", True),
    ("an enum class of the file", "enum class Ink { Red, Grey };", "Ink", True),
    ("a list of the file's struct", "struct Placed { int x; };", "QList<Placed>", True),
    ("an alias of the file's struct", "struct Star {};\nusing Stars = std::vector<Star>;",
     "Stars", True),
    ("a vector of the file's struct", "struct PlacedStar {};", "std::vector<PlacedStar>", True),
    ("a function alias of the file", "using Make = std::function<int(Ko::Factory&)>;", "Make",
     True),
    ("a nested type of the file's class", "class Rig { enum class Mode { A }; };", "Rig::Mode",
     True),
    ("a library type", "", "Ko::CBytes", False),
    ("a library enum named through its class", "using namespace Ko;", "DataFolderLock::Take",
     False),
    ("a list of a library enum", "", "QList<Ko::ParkDataLoadOption_::E>", False),
    ("an alias of a library enum", "using Option = ParkDataLoadOption_::E;", "Option", False),
    ("a shared test header's type", '#include "synthetic.h"', "TrueModel", False),
]


class TestMetatypeCheck(unittest.TestCase):
    def test_planted_declarations(self):
        for name, body, declared, passes in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root) / "mount" / "tests" / "tst_x.cpp"
                path.parent.mkdir(parents=True)
                path.write_text(f"{body}\nQ_DECLARE_METATYPE({declared})\n")
                run = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True,
                                     text=True, check=False)
                self.assertEqual(run.returncode == 0, passes, run.stderr)
                if not passes:
                    line = body.count("\n") + 2
                    self.assertIn(f"mount/tests/tst_x.cpp:{line}:", run.stderr)


if __name__ == "__main__":
    unittest.main()
