#!/usr/bin/env python3
"""rootscan-cli --json against its written contract, docs/rootscan-cli.schema.json: every
member's type, on the documents of many real solves (textbook equations typed and built in,
faults, input messages, poles, multiple roots), validated with python3-jsonschema; and each
value the program does not know, reached from a real solve, written as null (never 0, nor an
empty string).

    json_contract_test.py ROOTSCAN_CLI SCHEMA
"""
import json
import subprocess
import sys
import unittest

import jsonschema

CLI = SCHEMA_PATH = None

# (equation or None for the built-in one, start, end, search step, tolerance, table step)
SOLVES = [
    (None, "4", "7", "0,01", "0,0001", "0,1"),
    (None, "4", "5", "0,5", "0,01", "0,5"),  # a fault after a line
    (None, "-1", "1", "0,3", "0,0001", "0,1"),  # across the pole at 0
    (None, "1", "7", "0,0000001", "0,0001", "0,5"),
    (None, "4", "7", "3", "0,0001", "0,1"),  # one sign change, a line outside
    (None, "1E30", "1E31", "1E29", "0,0001", "1E29"),
    ("x^3-2x-5=0", "1", "3", "0,1", "0,0001", "0,1"),
    ("e^x=3x", "0", "2", "0,1", "0,0001", "0,1"),
    ("tg(x)=x", "4", "4,6", "0,05", "0,0001", "0,05"),
    ("cos(x)-x", "0", "1", "0,1", "0,000001", "0,1"),
    ("x^2-2", "0", "2", "0,25", "0,0001", "0,1"),
    ("sin(2x)=0,5", "0", "3", "0,1", "0,0001", "0,1"),
    ("x*ln(x)-1", "1", "3", "0,2", "0,0001", "0,1"),
    ("x^3-x-0,1", "-2", "2", "1,7", "0,0001", "0,1"),
    ("sin(1/x)", "0,01", "1", "0,001", "0,0001", "0,01"),
    ("ln(x)", "-1", "2", "0,1", "0,0001", "0,1"),  # a fault at the first point
    ("sqrt(x)-1", "-1", "3", "0,5", "0,0001", "0,1"),
    ("1/(x-1)", "0", "2", "0,3", "0,0001", "0,1"),  # a pole
    ("tg(x)", "1", "2", "0,1", "0,0001", "0,1"),  # a pole
    ("(x-1)^2", "0", "3", "0,5", "0,0001", "0,1"),  # an even root without a sign change
    ("(x-1)^3", "0", "3", "0,3", "0,0001", "0,1"),  # a triple root
    ("(x-1)^9", "0", "2", "0,3", "0,0001", "0,1"),  # multiplicity beyond the Taylor orders
    ("x-x", "0", "1", "0,1", "0,0001", "0,1"),  # zero everywhere
    ("5", "0", "1", "0,1", "0,0001", "0,1"),  # a constant
    ("x-0,5", "0", "1", "0,1", "0,0001", "0,1"),  # a straight line, root on a scan point
    # Input messages and error box texts.
    (None, "abc", "7", "0,01", "0,0001", "0,1"),
    (None, "7", "4", "0,01", "0,0001", "0,1"),
    (None, "4", "7", "0", "0,0001", "0,1"),
    (None, "4", "7", "0,01", "0,0001", "-1"),
    (None, "", "7", "0,01", "0,0001", "0,1"),
]


def run(equation, *fields, extra=()):
    command = [CLI, "--json", "--separator", ",", *extra]
    if equation is not None:
        command += ["--equation", equation]
    command += ["--", *fields]
    done = subprocess.run(command, capture_output=True, timeout=120, check=False)
    return json.loads(done.stdout.decode("utf-8"))


def named(document):
    return f"{document['equation']} on {document['fields']}"


class Contract(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SCHEMA_PATH, encoding="utf-8") as f:
            cls.schema = json.load(f)
        jsonschema.Draft202012Validator.check_schema(cls.schema)
        cls.validator = jsonschema.Draft202012Validator(cls.schema)
        cls.documents = [run(*solve) for solve in SOLVES]

    def test_every_document_follows_the_schema(self):
        for document in self.documents:
            errors = sorted(self.validator.iter_errors(document), key=lambda e: list(e.path))
            self.assertEqual(
                [f"{list(e.path)}: {e.message}" for e in errors[:5]], [], named(document))

    def test_the_solves_reach_every_kind_of_document(self):
        # Without these the schema would be checked on easy documents only.
        verdicts = {r["verdict"] for d in self.documents for r in d["roots"]}
        self.assertTrue({"root", "pole", "fault", "outside"} <= verdicts, verdicts)
        self.assertTrue(any(d["error"] for d in self.documents))
        self.assertTrue(any(d["message"] for d in self.documents))
        self.assertTrue(any(d["missed_roots"] for d in self.documents))
        self.assertTrue(any(d["undecided"] for d in self.documents))

    def test_the_schema_refuses_what_breaks_the_contract(self):
        # A schema that takes anything checks nothing.
        good = self.documents[0]
        broken = [
            ("a 0 for an unsettled multiplicity",
             lambda d: d["certified_roots"][0].update(multiplicity=0)),
            ("an empty string for an unknown line", lambda d: d["roots"][0].update(line="")),
            ("an empty string for no error", lambda d: d.update(error="")),
            ("a 0 for an unknown order",
             lambda d: d["roots"][0]["methods"][0].update(order=0)),
            ("a member left out", lambda d: d["roots"][0].pop("distance")),
            ("a member of its own", lambda d: d.update(extra=None)),
            ("a number as text", lambda d: d["roots"][0]["methods"][0].update(order="1,4")),
            ("an unknown verdict", lambda d: d["roots"][0].update(verdict="maybe")),
            ("a negative error bound",
             lambda d: d["roots"][0]["methods"][0]["steps"][0].update(bound=-1.0)),
        ]
        for name, breaking in broken:
            document = json.loads(json.dumps(good))
            breaking(document)
            self.assertFalse(self.validator.is_valid(document), name)


def methods_of(document, record=0):
    return {m["id"]: m for m in document["roots"][record]["methods"]}


class UnknownIsNull(unittest.TestCase):
    """Each value the program does not know, from a solve that reaches it."""

    @classmethod
    def setUpClass(cls):
        cls.default = run(None, "4", "7", "0,01", "0,0001", "0,1")

    def test_multiplicity_not_settled(self):
        # (x-1)^9: the Taylor coefficients up to order 8 are all 0 at x = 1.
        document = run("(x-1)^9", "0", "2", "0,3", "0,0001", "0,1")
        exact = [r for r in document["certified_roots"] if r["low"] == r["high"] == 1.0]
        self.assertEqual(len(exact), 1, document["certified_roots"])
        self.assertIsNone(exact[0]["multiplicity"])
        # Order 8 is settled: the same member holds a number there.
        document = run("(x-1)^8", "0", "2", "0,3", "0,0001", "0,1")
        self.assertEqual(document["certified_roots"][0]["multiplicity"], 8)

    def test_order_not_measured(self):
        # The combined method stops within two steps: too few errors for an order.
        methods = methods_of(self.default)
        self.assertIsNone(methods["combined"]["order"])
        self.assertIsNotNone(methods["newton"]["order"])

    def test_bound_not_proven(self):
        # The secant's x0 is B = 7: f' changes sign between it and the root.
        steps = methods_of(self.default)["secant"]["steps"]
        self.assertEqual(steps[1]["n"], 0)
        self.assertEqual(steps[1]["x"], 7.0)
        self.assertIsNone(steps[1]["bound"])
        self.assertIsNotNone(steps[0]["bound"])

    def test_slope_bound_not_proven(self):
        # A bracket across a turning point of f: min |f'| is 0 there, m1 unknown.
        document = run("x^3-x-0,1", "-2", "2", "1,7", "0,0001", "0,1")
        for method in ("secant_bracket", "chords", "newton", "iteration"):
            entry = methods_of(document)[method]
            self.assertEqual(entry["failed_condition"] in ("f1_sign", "contraction"), True)
            self.assertIsNone(entry["m1"], method)
            self.assertIsNotNone(entry["M1"], method)

    def test_what_a_method_has_not(self):
        methods = methods_of(self.default)
        self.assertIsNone(methods["brent"]["textbook_order"])
        self.assertIsNone(methods["newton"]["rate"])
        for key, entry in methods.items():
            if key != "iteration":
                self.assertIsNone(entry["q"], key)
            if key != "bisection":
                self.assertIsNone(entry["a_priori_steps"], key)
            if entry["conditions"] != "failed":
                self.assertIsNone(entry["failed_condition"], key)
            for step in entry["steps"]:
                if step["n"] <= 0:
                    self.assertIsNone(step["dx"], key)
        for key in ("bisection", "brent"):
            self.assertIsNone(methods[key]["m1"], key)
            self.assertIsNone(methods[key]["M2"], key)

    def test_no_root_to_measure_against(self):
        # 1/(x-1) on 0..2: a pole and no root, so no error, distance or nearest root.
        document = run("1/(x-1)", "0", "2", "0,3", "0,0001", "0,1")
        record = document["roots"][0]
        self.assertEqual(record["verdict"], "pole")
        self.assertIsNone(record["nearest_root"])
        self.assertIsNone(record["distance"])
        for key, entry in methods_of(document).items():
            self.assertIsNone(entry["distance"], key)
            for step in entry["steps"]:
                self.assertIsNone(step["error"], key)

    def test_a_fault_before_a_value(self):
        document = run(None, "4", "5", "0,5", "0,01", "0,5")
        record = document["roots"][1]
        self.assertEqual(record["verdict"], "fault")
        self.assertIsNone(record["line"])
        self.assertIsNone(record["value"])
        self.assertIsNone(record["residual"])
        self.assertIsNone(document["message"])
        self.assertEqual(document["error"], "Invalid floating point operation.")

    def test_no_message_and_no_error(self):
        self.assertIsNone(self.default["message"])
        self.assertIsNone(self.default["error"])
        for record in self.default["roots"]:
            self.assertIsNone(record["duplicate_of"])


if __name__ == "__main__":
    CLI, SCHEMA_PATH = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
