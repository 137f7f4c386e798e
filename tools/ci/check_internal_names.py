#!/usr/bin/env python3
"""Names kept to one source file are unique within its target: no two .cpp files of one library (or of
one test binary) define the same name at namespace scope for themselves alone.

The unity build (PIPKIN_UNITY, CI's) compiles a target's sources several to a translation unit, in
batches that shift as files come and go. Two files that each keep a helper `State()` or a `kReset`
then meet in one unit: at best the build fails for a change elsewhere, at worst a call binds to the
other file's overload. Names kept unique per target make a unity build mean what the separate files
mean, whichever files share a unit. A name counts as a file's own when it is
  - declared in an anonymous namespace (types, functions, variables, aliases, and the enumerators of
    an unscoped enum, which stand in the enclosing namespace);
  - a `static` function or variable at namespace scope, or a `const` or `constexpr` variable there
    (which has internal linkage unless `extern` or `inline`);
  - a type defined in the .cpp at namespace scope (two such definitions are already one too many
    for the one-definition rule, and a unity build rejects them);
  - a macro that the .cpp defines and does not undefine, which every later file of the unit sees.
Operators and gtest's PrintTo, which are found through their arguments' types, count with their parameter
types, since differently typed ones are meant to stand side by side.

The check reads the sources as text (comments, strings and preprocessor lines set aside, braces
counted), so it knows declarations, not types or namespaces: a name counts once per file, and the
same name in two namespaces of one target is reported too.

Usage: check_internal_names.py [repository root]   (exit 1 when a name is defined in two files)
"""
import collections
import os
import re
import subprocess
import sys

# Words that may stand where a declaration's name is looked for and never are one.
KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class", "co_await",
    "co_return", "concept", "const", "consteval", "constexpr", "constinit", "decltype", "default", "delete",
    "double", "enum", "explicit", "extern", "final", "float", "for", "friend", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "operator", "override", "private", "protected", "public",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "struct", "switch",
    "template", "thread_local", "throw", "typedef", "typename", "union", "unsigned", "using", "virtual",
    "void", "volatile", "while",
}

# Functions that a library finds by argument-dependent lookup: overloads for different types are
# meant to coexist, so they count by name and parameters.
ADL_CUSTOMIZATION_POINTS = {"PrintTo"}

# A type's declaration, named (not a specialization, `struct hash<X>`, nor a member, `struct A::B`).
TYPE_HEAD = re.compile(r"^(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[.*?\]\]\s*)?([A-Za-z_]\w*)"
                       r"(?!\w|\s*(?:::|<))")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
# The call of a macro (ALL_CAPS) with its arguments, up to two levels of parentheses deep.
MACRO_CALL = re.compile(r"^[A-Z][A-Z0-9_]*\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)\s*")


def blank(text):
    """The text with every character but newlines replaced by a space, so that offsets and lines keep."""
    return re.sub(r"[^\n]", " ", text)


def word_before(text, index):
    """The identifier characters that end just before text[index] (a literal's prefix, a number's digits)."""
    start = index
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "_'"):
        start -= 1
    return text[start:index]


def literal_end(text, index):
    """The index just past the string or character literal, raw or not, that opens at text[index], or
    None when no literal opens there (a quote that separates digits, 1'000, an R that is a name)."""
    char = text[index]
    before = word_before(text, index)
    if char == "R" and text.startswith('R"', index) and before in ("", "u8", "u", "U", "L"):
        opening = re.match(r'R"([^()\\\s]{0,16})\(', text[index:])
        if not opening:
            return None
        closing = ")" + opening.group(1) + '"'
        end = text.find(closing, index + opening.end())
        return len(text) if end < 0 else end + len(closing)
    if char == '"' or (char == "'" and not before[:1].isdigit()):
        end = index + 1
        while end < len(text) and text[end] != char and text[end] != "\n":
            end += 2 if text[end] == "\\" else 1
        return end + 1
    return None


def strip_comments_and_literals(text):
    """The source with comments and string and character literals blanked out (raw strings too)."""
    out = []
    index = 0
    while index < len(text):
        if text.startswith("//", index):
            end = text.find("\n", index)
            end = len(text) if end < 0 else end
        elif text.startswith("/*", index):
            end = text.find("*/", index + 2)
            end = len(text) if end < 0 else end + 2
        else:
            end = literal_end(text, index) if text[index] in "R\"'" else None
            if end is None:
                out.append(text[index])
                index += 1
                continue
        out.append(blank(text[index:end]))
        index = end
    return "".join(out)


def split_preprocessor(text):
    """(the text with every preprocessor line blanked out, the macros it defines and leaves defined)."""
    defined = set()
    code = []
    lines = text.split("\n")
    number = 0
    while number < len(lines):
        line = lines[number]
        if not line.lstrip().startswith("#"):
            code.append(line)
            number += 1
            continue
        directive = [line]
        while directive[-1].endswith("\\") and number + 1 < len(lines):
            number += 1
            directive.append(lines[number])
        number += 1
        code.extend(blank(part) for part in directive)
        words = re.match(r"\s*#\s*(define|undef)\s+([A-Za-z_]\w*)", line)
        if words and words.group(1) == "define":
            defined.add(words.group(2))
        elif words:
            defined.discard(words.group(2))
    return "\n".join(code), defined


def closing_brace(text, start):
    """The index just past the brace that closes the one at text[start]."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def top_level(text, opening="([<{", closing=")]>}"):
    """(index, character) of every character of text outside brackets of the given kinds (an opening
    bracket at the top level is yielded, the one that closes it is not)."""
    depth = 0
    for index, char in enumerate(text):
        if char in closing and depth:
            depth -= 1
            continue
        if depth == 0:
            yield index, char
        if char in opening:
            depth += 1


def assigns(head):
    """Whether head holds an `=` of its own (an initializer, an alias), not one in brackets or an operator."""
    for index, char in top_level(head):
        if char == "=" and head[index - 1:index] not in ("=", "!", "<", ">") and head[index + 1:index + 2] != "=":
            return True
    return False


def ends_at_body(head):
    """Whether a braced body that follows head (a statement's text so far) ends the statement: the
    bodies of namespaces, linkage blocks and functions do; a type's and an initializer's do not (the
    statement goes on to its `;`), nor does a member initializer's (it goes on to the function body)."""
    head = head.strip()
    if re.match(r"^(?:inline\s+)?namespace\b", head) or head == "extern":
        return True
    if TYPE_HEAD.match(strip_prefixes(head)) or assigns(head):
        return False
    # a function body follows its parameters and their qualifiers, or a member initializer list
    qualifiers = r"(?:\s|const\b|noexcept\b|override\b|final\b|&)*"
    return bool(re.search(r"\)" + qualifiers + r"(?:->.*)?$", head) or re.search(r"\)\s*:.*(?:\)|\{\})$", head))


def statements(text, start, end):
    """The statements of a namespace's body text[start:end], each as (head, bodies): its text with
    every top-level braced part replaced by `{}`, and the (start, end) spans of those parts."""
    found = []
    head = []
    bodies = []
    parens = 0
    index = start
    while index < end:
        char = text[index]
        if char == "{":
            stop = closing_brace(text, index)
            if parens == 0:
                bodies.append((index + 1, stop - 1))
                if ends_at_body("".join(head)):
                    found.append(("".join(head) + "{}", bodies))
                    head, bodies = [], []
                    index = stop
                    continue
            head.append("{}")
            index = stop
            continue
        if char in "([":
            parens += 1
        elif char in ")]":
            parens = max(0, parens - 1)
        if char == ";" and parens == 0:
            found.append(("".join(head), bodies))
            head, bodies = [], []
        else:
            head.append(char)
        index += 1
    found.append(("".join(head), bodies))
    return [(re.sub(r"\s+", " ", head).strip(), spans) for head, spans in found if head.strip()]


def strip_prefixes(head):
    """The head without leading attributes, template parameter lists and the calls of macros that
    stand before a declaration (a whole statement that is a macro's call stays as it is)."""
    previous = None
    while previous != head:
        previous = head
        head = re.sub(r"^\[\[.*?\]\]\s*", "", head)
        if head.startswith("template") and "<" in head:
            for index, char in top_level(head[head.index("<"):], "<", ">"):
                if char == ">":
                    break
            else:
                index = -1
            if index >= 0:
                head = head[head.index("<") + index + 1:].lstrip()
        call = MACRO_CALL.match(head)
        if call and IDENTIFIER.match(head[call.end():]):
            head = head[call.end():]
    return head


def strip_trailing_group(piece):
    """The piece without a trailing (...), [...] or {} group and the spaces before it."""
    piece = piece.rstrip()
    pairs = {")": "(", "]": "[", "}": "{"}
    while piece and piece[-1] in pairs:
        depth = 0
        for index in range(len(piece) - 1, -1, -1):
            if piece[index] in pairs:
                depth += 1
            elif piece[index] in pairs.values():
                depth -= 1
                if depth == 0:
                    piece = piece[:index].rstrip()
                    break
        else:
            return piece
    return piece


def declarators(rest):
    """The names declared by a declarator list (`Color kRed(1, 0, 0, 1), kBlue(0, 0, 1, 1)`)."""
    names = []
    pieces = []
    start = 0
    for index, char in top_level(rest + ","):
        if char == ",":
            pieces.append(rest[start:index])
            start = index + 1
    for piece in pieces:
        piece = strip_trailing_group(piece.split("=")[0] if assigns(piece) else piece)
        match = re.search(r"(?<![\w:])(?:::)?([A-Za-z_]\w*)$", piece)
        qualified = re.search(r"::\s*[A-Za-z_]\w*$", piece)
        if match and not qualified and match.group(1) not in KEYWORDS:
            names.append(match.group(1))
    return names


def enumerators(text, span):
    """The enumerator names of an enum body text[span]."""
    items = [item.strip() for item in text[span[0]:span[1]].split(",")]
    return [IDENTIFIER.match(item).group(0) for item in items if IDENTIFIER.match(item)]


def overload_key(head, name):
    """A function found by its argument types (an operator, PrintTo) counts by its name and the types
    of its parameters."""
    parameters = head[head.index("(", head.index(name) + len(name)) + 1:]
    types = []
    start = 0
    for index, char in top_level(parameters, "(<", ")>"):
        if char in ",)":
            parameter = parameters[start:index].split("=")[0].strip()
            types.append(re.sub(r"(?<=[\w>&*\]])\s*\b[A-Za-z_]\w*$", "", parameter) if " " in parameter else parameter)
            start = index + 1
            if char == ")":
                break
    return name + "(" + ", ".join(re.sub(r"\s*([&*,<>])\s*", r"\1", part) for part in types) + ")"


def function_name(head):
    """The name of the function head declares or defines: the identifier before its first top-level
    parenthesis, or the operator; "" for a member of a type named elsewhere (`Reader::Run`); None when
    head declares no function."""
    operator = re.search(r"(?<![\w:])operator\s*(\(\)|[^\s(]+|\s[\w:<>]+)\s*\(", head)
    if operator:
        return "" if re.search(r"::\s*operator\b", head) else "operator" + operator.group(1).strip()
    for index, char in top_level(head, "(<[", ")>]"):
        if char == "=":
            return None
        if char == "(":
            match = re.search(r"(::\s*)?(~?[A-Za-z_]\w*)\s*$", head[:index])
            if not match or match.group(2) in KEYWORDS:
                return None
            return "" if match.group(1) else match.group(2)
    return None


def declared_names(head, spans, text, anonymous):
    """The names a namespace-scope statement makes its file's own (see the module's docstring);
    anonymous says whether it stands in an anonymous namespace."""
    head = strip_prefixes(head)
    if re.match(r"^[A-Z][A-Z0-9_]*\s*\(", head):
        return []  # a macro's use (TEST_F(...) {...}) declares no name of its own
    if head.startswith("typedef "):
        return declarators(head[len("typedef "):]) if anonymous else []
    alias = re.match(r"^using\s+([A-Za-z_]\w*)\s*=", head)
    if alias:
        return [alias.group(1)] if anonymous else []
    if head.startswith(("namespace", "static_assert", "friend", "extern ", "using ")):
        return []  # (a using-declaration names what another namespace declares)
    words = set(IDENTIFIER.findall(re.split(r"[(=]", head, maxsplit=1)[0]))
    type_head = TYPE_HEAD.match(head)
    if type_head:
        return type_names(head, type_head, spans, text, anonymous or "static" in words)
    function = function_name(head)
    if function == "":
        return []
    if function:
        if not (anonymous or "static" in words or {"inline", "constexpr", "consteval"} & words):
            return []  # external linkage: a second definition is the linker's to find
        if function.startswith("operator") or function in ADL_CUSTOMIZATION_POINTS:
            return [overload_key(head, function)]
        if spans:
            return [function]
        # without a body, `Color kRed(1, 0, 0, 1), kBlue(...)` may declare variables as well as a function
        return declarators(head) if anonymous or "static" in words else []
    local = anonymous or "static" in words or (("const" in words or "constexpr" in words)
                                               and not {"extern", "inline"} & words)
    return declarators(head) if local else []


def type_names(head, type_head, spans, text, local):
    """The names of a statement that names a type: the type when the file defines it (or declares it in
    an anonymous namespace), an unscoped enum's enumerators, and the variables it declares when local."""
    names = []
    rest = head[type_head.end():].lstrip()
    defines = bool(spans) and re.match(r"(?:final\b|:|\{)", rest) is not None
    if defines or local:
        names.append(type_head.group(1))
    if defines and re.match(r"^enum\s+(?!class\b|struct\b)", head):
        names.extend(enumerators(text, spans[0]))
    variables = rest.split("{}", 1)[1] if defines and "{}" in rest else ""
    if local and variables.strip():
        names.extend(declarators(variables))
    return names


def own_names(source):
    """The names a .cpp file keeps to itself, defined at namespace scope (see the module's docstring)."""
    code, macros = split_preprocessor(strip_comments_and_literals(source))
    names = set(macros)
    pending = [(0, len(code), False)]
    while pending:
        start, end, anonymous = pending.pop()
        for head, spans in statements(code, start, end):
            namespace = re.match(r"^(?:inline\s+)?namespace\s*([\w:]*)\s*\{\}$", head)
            if namespace:
                pending.append((spans[0][0], spans[0][1], anonymous or not namespace.group(1)))
            elif re.match(r"^extern\s*\{\}$", head):
                pending.append((spans[0][0], spans[0][1], anonymous))
            else:
                names.update(declared_names(head, spans, code, anonymous))
    return names


def target_of(path):
    """The build target a source belongs to: a library folder, or its test binary; a main/ folder is
    an executable of its own. None for bench/ and fuzz/, which make one executable per file."""
    parts = path.split("/")
    if parts[0] in ("bench", "fuzz"):
        return None
    if "main" in parts[:-1]:
        return "/".join(parts[:parts.index("main") + 1])
    if parts[:2] == ["games", "kit"]:
        library = "/".join(parts[:3])  # the shared kit's rooms are libraries of their own
    elif parts[0] in ("engine", "framework", "tools", "games"):
        library = "/".join(parts[:2])
    else:
        library = parts[0]
    return library + (" tests" if "/tests/" in "/" + path else "")


def sources(root):
    """The tracked .cpp files of the repository at root."""
    listing = subprocess.run(["git", "-C", root, "ls-files", "*.cpp"], check=True, capture_output=True, text=True)
    return listing.stdout.split()


def repeated_names(root, files):
    """{target: {name: [files]}} for every name that more than one file of a target keeps to itself."""
    targets = collections.defaultdict(lambda: collections.defaultdict(list))
    for path in files:
        target = target_of(path)
        if target is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for name in own_names(source.read()):
                targets[target][name].append(path)
    return {target: {name: paths for name, paths in names.items() if len(paths) > 1}
            for target, names in targets.items()}


def main():
    """Prints every name defined for itself by two files of a target; 1 when there is any."""
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    files = sources(root)
    problems = 0
    for target, names in sorted(repeated_names(root, files).items()):
        for name, paths in sorted(names.items()):
            problems += 1
            print(f"{target}: '{name}' is defined for itself by {len(paths)} files: {' '.join(sorted(paths))}")
    print(f"internal names: {len(files)} files, {problems} names defined in more than one file of a target")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
