#!/usr/bin/env python3
"""Fails when the C++ side names a Java member that the compiled classes do
not have with that signature.

Usage: check_jni_signatures.py JAVAP CLASSPATH SOURCE...
Reads every native method the sources register (JNINativeMethod tables bound
to a class by name) and every method or field they look up by name and
signature on a class they found by name, then asks javap for the members of
those classes. Prints one line per member that is missing, has another
signature, or is static where the lookup is not (or the other way round),
and exits 1; exits 0 when all agree.
"""
import re
import subprocess
import sys

STRING = r'(?:const_cast<char\*>\()?"([^"]+)"\)?'
# name = GlobalClass(env, "a/b/C")  or  jclass name = env->FindClass("a/b/C")
CLASS_VARIABLE = re.compile(
    r'(\w+)\s*=\s*(?:GlobalClass\(env,\s*|env->FindClass\()"([\w/$]+)"\)')
LOOKUP = re.compile(
    r'(StaticMethod\(env,|env->GetStaticMethodID\(|env->GetMethodID\(|'
    r'env->GetStaticFieldID\(|env->GetFieldID\()\s*(\w+),\s*"([^"]+)",\s*"([^"]+)"\)')
NATIVE_TABLE = re.compile(r'JNINativeMethod\s+(\w+)\[\]\s*=\s*\{(.*?)\};', re.S)
NATIVE_ENTRY = re.compile(r'\{\s*' + STRING + r',\s*' + STRING, re.S)
NATIVE_CLASS = re.compile(r'\{\s*"([\w/$]+)",\s*(\w+),')


class Member:
    def __init__(self, name, descriptor, modifiers):
        self.name = name
        self.descriptor = descriptor
        self.static = "static" in modifiers
        self.native = "native" in modifiers


def wanted_members(sources):
    """(class, name, signature, kind, where) for every member the sources name."""
    wanted = []
    for path in sources:
        text = open(path, encoding="utf-8").read()
        classes = dict(CLASS_VARIABLE.findall(text))
        for call, owner, name, signature in LOOKUP.findall(text):
            if owner not in classes:
                print(f"{path}: {name}{signature} is looked up on '{owner}', "
                      "a class this check cannot name", file=sys.stderr)
                continue
            kind = "static" if "Static" in call else "instance"
            wanted.append((classes[owner], name, signature, kind, path))
        tables = {name: body for name, body in NATIVE_TABLE.findall(text)}
        for class_name, table in NATIVE_CLASS.findall(text):
            if table not in tables:
                continue
            for name, signature in NATIVE_ENTRY.findall(tables[table]):
                wanted.append((class_name, name, signature, "native", path))
    return wanted


def compiled_members(javap, classpath, class_names):
    """The members of each class by name, as javap -s -p reports them."""
    result = subprocess.run(
        [javap, "-s", "-p", "-cp", classpath] + [c.replace("/", ".") for c in class_names],
        capture_output=True, text=True)
    members = {}
    current = None
    pending = None
    for line in result.stdout.splitlines():
        header = re.match(r'^(?:[\w ]*)(?:class|interface) ([\w.$]+)', line)
        if header and not line.startswith(" "):
            current = header.group(1).replace(".", "/")
            members[current] = []
            continue
        stripped = line.strip()
        if stripped.startswith("descriptor:") and current and pending:
            modifiers, name = pending
            members[current].append(Member(name, stripped.split(":", 1)[1].strip(), modifiers))
            pending = None
        elif stripped.endswith(";") and current:
            declaration = stripped.split("(")[0].split(" throws ")[0]
            words = declaration.replace(";", "").split()
            name = words[-1] if words else ""
            if name.replace("/", ".") == current.replace("/", "."):
                name = "<init>"
            pending = (words[:-1], name)
    for line in result.stderr.splitlines():
        print(f"javap: {line}", file=sys.stderr)
    return members


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    javap, classpath, sources = argv[1], argv[2], argv[3:]
    wanted = wanted_members(sources)
    compiled = compiled_members(javap, classpath, sorted({w[0] for w in wanted}))
    failures = 0
    for class_name, name, signature, kind, path in wanted:
        found = [m for m in compiled.get(class_name, []) if m.name == name]
        exact = [m for m in found if m.descriptor == signature]
        problem = None
        if class_name not in compiled:
            problem = "the class is not in the compiled classes"
        elif not found:
            problem = "no such member"
        elif not exact:
            problem = "the class has " + ", ".join(m.descriptor for m in found)
        elif kind == "native" and not exact[0].native:
            problem = "the method is not native"
        elif kind == "static" and not exact[0].static:
            problem = "the member is not static"
        elif kind == "instance" and exact[0].static:
            problem = "the member is static"
        if problem:
            failures += 1
            print(f"{path}: {class_name}.{name}{signature} ({kind}): {problem}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
