#!/usr/bin/env python3
"""Shares a target's sources out into the batches of its unity build.

In a unity build the files of one batch are compiled as one translation
unit, so two of them may not both define a file-local name of the same
spelling: a static function or variable, a name in an anonymous namespace,
a const variable at namespace scope, a class or enum defined in the source,
a macro the source defines and leaves defined. Such names are common and
rightly so (each kind's inspector rows keep their row names in an
anonymous namespace of their own), so instead of renaming them, this script
reads every source, collects the names it defines for itself, and puts the
sources into batches in their order, a source going into the first batch
that has room and none of its names (with --keep-order, into the last
batch, or a new one).

The reader is a tokenizer, not a compiler: it errs on the side of seeing a
clash where there is none (two sources merely kept apart). Should it miss
one, the compiler says "redefinition of ..." or "... is ambiguous" in a
batch, a file named <target>.dir/Unity/unity_<target>_batch<n>_cxx.cxx (the library)
or unity/<target>/batch<n>.cxx (a test program), naming the two sources.
Rename one of the two names, or set SKIP_UNITY_BUILD_INCLUSION on one of
the sources; `unity-groups.py --explain <source> <source>` shows what the
script sees in each and where it sees a clash.

Usage: unity-groups.py [--keep-order] <batch size> <output .cmake> <source list file>
       unity-groups.py --explain <source> [<source> ...]
The output sets UNITY_GROUP on each source; it is rewritten only when it
changes.
"""
import os
import pickle
import re
import sys

TOKEN = re.compile(r"""
    (?P<raw>R"(?P<delim>[^()\\\s]{0,16})\()
  | (?P<str>"(?:\\.|[^"\\\n])*")
  | (?P<chr>'(?:\\.|[^'\\\n])*')
  | (?P<id>[A-Za-z_]\w*)
  | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<op>::|->|[{}()\[\];=<>,*&:~])
  | (?P<other>\S)
""", re.VERBOSE)

CLASS_KEYS = {"class", "struct", "union", "enum"}
SKIP_WORDS = {"const", "constexpr", "static", "inline", "extern", "volatile", "mutable",
              "unsigned", "signed", "int", "char", "long", "short", "bool", "float", "double",
              "void", "auto", "wchar_t", "operator", "typename", "template", "thread_local",
              "noexcept", "override", "final", "STR", "return", "sizeof", "decltype"}


def strip_preprocessor(text, macros):
    """Removes comments and preprocessor lines; collects the macros the file
    defines and does not undefine again."""
    text = re.sub(r"\\\n", " ", text)
    out = []
    defined = []
    i = 0
    n = len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start:
            j = i
            while j < n and text[j] in " \t":
                j += 1
            if j < n and text[j] == "#":
                end = text.find("\n", j)
                end = n if end < 0 else end
                line = re.sub(r"/\*.*?\*/|//.*", "", text[j:end])
                m = re.match(r"#\s*define\s+(\w+)", line)
                if m:
                    defined.append(m.group(1))
                m = re.match(r"#\s*undef\s+(\w+)", line)
                if m and m.group(1) in defined:
                    defined = [d for d in defined if d != m.group(1)]
                i = end
                continue
        line_start = False
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
        elif c == '"' or c == "'" or (c == "R" and text.startswith('R"', i)):
            m = TOKEN.match(text, i)
            if m and m.group("raw"):
                close = ")" + m.group("delim") + '"'
                end = text.find(close, m.end())
                end = n if end < 0 else end + len(close)
                out.append(' "" ')
                i = end
            elif m and (m.group("str") or m.group("chr")):
                out.append(' "" ' if c == '"' else " 0 ")
                i = m.end()
            else:
                out.append(c)
                i += 1
        else:
            out.append(c)
            i += 1
    macros.update(defined)
    return "".join(out)


def tokens(text):
    result = []
    for m in TOKEN.finditer(text):
        if m.group("str") is not None or m.group("raw") is not None:
            result.append("STR")
        elif m.group("chr") is not None or m.group("num") is not None:
            result.append("0")
        else:
            result.append(m.group(0))
    return result


def skip_angles(toks, i):
    """Index after the template argument list opening at toks[i] == '<'."""
    depth = 0
    while i < len(toks):
        t = toks[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t in ("(", "{", ";") and depth > 0 and t == ";":
            return i + 1
        i += 1
    return i


def declared_names(stmt):
    """Names a namespace-scope statement declares."""
    i = 0
    while i < len(stmt) and stmt[i] == "template":
        i += 1
        if i < len(stmt) and stmt[i] == "<":
            i = skip_angles(stmt, i)
    body = stmt[i:]
    if not body:
        return []
    if body[0] in ("using",):
        # using X = ...; declares X; using-declarations and directives bring
        # in names that are defined elsewhere.
        if len(body) > 2 and body[2] == "=":
            return [body[1]]
        return []
    if body[0] == "typedef":
        names = [t for t in body if re.match(r"[A-Za-z_]\w*$", t)]
        return names[-1:] if names else []
    for k, t in enumerate(body):
        if t in CLASS_KEYS:
            # class Foo : ... { ... } or enum class Foo
            j = k + 1
            while j < len(body) and body[j] in ("class", "struct"):
                j += 1
            while j < len(body) and body[j] in ("[", "]") or (j < len(body) and body[j].startswith("alignas")):
                j += 1
            if j < len(body) and re.match(r"[A-Za-z_]\w*$", body[j]):
                return [body[j]]
            return []
        if t in ("(", "[", "=", "{", ";", ":"):
            break
    names = []
    angle = 0
    paren = 0
    prev = None
    prev2 = None
    first = True
    for t in body + [";"]:
        if t == "<":
            angle += 1
        elif t == ">" and angle > 0:
            angle -= 1
        elif angle == 0 and paren == 0 and t in ("(", "[", "=", "{", ";", ","):
            if first or t in (",", ";"):
                if prev and re.match(r"[A-Za-z_]\w*$", prev) and prev not in SKIP_WORDS and prev2 != "::":
                    names.append(prev)
            if t == "(":
                first = False
                paren += 1
            elif t == "=" or t == "{" or t == "[":
                first = False
                if t == "=":
                    break
            prev2, prev = prev, t
            continue
        elif t == "(":
            paren += 1
        elif t == ")":
            paren = max(0, paren - 1)
        if angle == 0 and paren == 0:
            prev2, prev = prev, t
    return names


_scan_cache = {}
# Part of each cached scan's key: a scan of an older reader is read again.
SCAN_VERSION = 6


def file_local_names(path, everything=False):
    """Cached by the file's time and size (configure reruns on every edit)."""
    st = os.stat(path)
    key = (path, everything, SCAN_VERSION)
    stamp = (st.st_mtime_ns, st.st_size)
    hit = _scan_cache.get(key)
    if hit and hit[0] == stamp:
        return hit[1]
    result = read_names(path, everything)
    _scan_cache[key] = (stamp, result)
    return result


def read_names(path, everything=False):
    """The file-local names of a source (with everything, every name it
    declares at namespace scope), the macros it leaves defined, and its
    identifiers."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    macros = set()
    toks = tokens(strip_preprocessor(text, macros))
    names = set()
    # The open braces: 'anon' and 'ns' hold declarations; the inside of any
    # other brace (a function, a class, an initializer) is skipped, but for
    # the enumerators of an unscoped enum, which belong to the scope around.
    stack = []
    stmt = []
    depth = 0
    body = []
    directives = set()
    # With everything: the names declared in each named namespace, by the
    # namespace's name, for the names a using-directive brings in.
    members = {}
    spaces = []

    def record_here(stmt):
        declared = set()
        record(stmt, declared, local)
        names.update(declared)
        if everything and spaces and spaces[-1]:
            members.setdefault(spaces[-1], set()).update(declared)

    for t in toks:
        local = everything or "anon" in stack
        if depth:
            if t == "{":
                depth += 1
            elif t == "}":
                depth -= 1
            if depth:
                body.append(t)
                continue
            if is_unscoped_enum(stmt):
                record_enumerators(body, names)
            stmt.append("{}")
            head = strip_template(stmt)
            if (head and head[0] in CLASS_KEYS) or assigns(stmt):
                continue  # the statement goes on to its semicolon
            record_here(stmt)
            stmt = []
            continue
        if t == "{":
            stmt = strip_macro_calls(stmt)
            if stmt in (["namespace"], ["inline", "namespace"]):
                stack.append("anon")
                spaces.append(spaces[-1] if spaces else None)
                stmt = []
            elif stmt and stmt[0] == "namespace":
                if local and len(stmt) > 1:
                    names.add(stmt[1])
                stack.append("ns")
                spaces.append("".join(stmt[1:]))
                stmt = []
            elif stmt[:2] == ["extern", "STR"]:
                stack.append("ns")
                spaces.append(spaces[-1] if spaces else None)
                stmt = []
            else:
                depth = 1
                body = []
        elif t == "}":
            if stack:
                stack.pop()
                spaces.pop()
            stmt = []
        elif t == ";":
            stmt = strip_macro_calls(stmt)
            if stmt[:2] == ["using", "namespace"] and len(stmt) > 2:
                directives.add("".join(stmt[2:]))
            record_here(stmt)
            stmt = []
        else:
            stmt.append(t)
    # Inside a function a using-directive holds for the function only, but
    # there it meets the directives of the sources before.
    inner = {"".join(toks[k + 2:toks.index(";", k)]) for k in range(len(toks) - 2)
             if toks[k] == "using" and toks[k + 1] == "namespace" and ";" in toks[k:k + 12]}
    return names, macros, set(toks), (directives, inner | directives), members


AFTER_PARAMETERS = {"const", "noexcept", "override", "final", "throw", "->", ":", "{", "{}", ";", "=",
                    "try", "&", "&&", "volatile", "__attribute__", "[", "requires"}


def strip_macro_calls(stmt):
    """Drops the invocations of macros that end without a semicolon
    (wxEND_EVENT_TABLE(), wxIMPLEMENT_DYNAMIC_CLASS(...)) from the front of
    the statement that follows them."""
    while len(stmt) > 2 and re.match(r"[A-Za-z_]\w*$", stmt[0]) and stmt[1] == "(":
        depth = 0
        j = 1
        while j < len(stmt):
            if stmt[j] == "(":
                depth += 1
            elif stmt[j] == ")":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        if j + 1 < len(stmt) and re.match(r"[A-Za-z_]\w*$", stmt[j + 1]) and stmt[j + 1] not in AFTER_PARAMETERS:
            stmt = stmt[j + 1:]
        else:
            break
    return stmt


def assigns(stmt):
    """Whether the statement holds an initializer (= outside parentheses)."""
    depth = 0
    for t in stmt:
        if t == "(":
            depth += 1
        elif t == ")":
            depth -= 1
        elif t == "=" and depth == 0:
            return True
    return False


def strip_template(stmt):
    head = stmt
    while head and head[0] == "template":
        head = head[1:]
        if head and head[0] == "<":
            head = head[skip_angles(head, 0):]
    return head


def is_unscoped_enum(stmt):
    head = strip_template(stmt)
    return bool(head) and head[0] == "enum" and not (len(head) > 1 and head[1] in ("class", "struct"))


def record_enumerators(body, names):
    depth = 0
    prev = None
    for t in body + [","]:
        if t in ("(", "{", "["):
            depth += 1
        elif t in (")", "}", "]"):
            depth -= 1
        elif depth == 0 and t in (",", "=") and prev and re.match(r"[A-Za-z_]\w*$", prev):
            names.add(prev)
        prev = t


def record(stmt, names, local):
    head = strip_template(stmt)
    if not head:
        return
    before_paren = head[:head.index("(")] if "(" in head else head
    if head[0] in CLASS_KEYS:
        # A class or enum defined in the source; a mere declaration
        # (class Foo;) defines nothing.
        wanted = local or "{}" in stmt
    else:
        wanted = (local or "static" in before_paren or head[0] in ("using", "typedef")
                  or (("const" in before_paren or "constexpr" in before_paren) and "extern" not in stmt))
    if wanted:
        names.update(n for n in declared_names([t for t in stmt if t != "{}"]) if n)


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
def project_headers(path, seen):
    """The project's headers that path includes, the headers they include,
    and so on."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for name in INCLUDE.findall(text):
        for base in (os.path.dirname(path), ROOT, os.path.join(ROOT, "tests")):
            header = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(header):
                break
        else:
            continue
        if header not in seen:
            seen.add(header)
            project_headers(header, seen)
    return seen


def scan(path):
    """What a source brings into a batch: its file-local names, the macros
    it leaves defined, the names declared at namespace scope that it sees
    (its own and its project headers'), and every identifier of it and of
    those headers. A file-local name of one source clashes with a name
    that another sees (a second definition, or a name that a header or a
    using-directive brings into the other's lookup); a macro clashes with
    any identifier of the other."""
    local, macros, idents, directives, _ = file_local_names(path)
    own_idents = idents
    own = file_local_names(path, everything=True)
    visible = set(own[0]) | local
    members = {}
    idents = set(idents)
    for declared, _, more_idents, _, spaces in [own] + [file_local_names(header, everything=True)
                                                         for header in project_headers(path, set())]:
        visible |= declared
        idents |= more_idents
        for space, space_names in spaces.items():
            members.setdefault(space, set()).update(space_names)
    # A using-directive outside the functions holds for the rest of the batch:
    # two sources that bring in different namespaces make every name the two
    # namespaces share ambiguous in the later one. What each source brings in
    # is kept by name: "using namespace N" and the names it brings in.
    def bring(spaces):
        return {d: members.get(d, set()) | members.get(d.split("::")[-1], set()) for d in spaces}
    # (the directives outside the functions, all of them, and the names the
    # source itself uses)
    return local, macros, visible, idents, (bring(directives[0]), bring(directives[1]), own_idents)


def ambiguous_names(*brought):
    """The names that using-directives (each namespace's name with the names
    it brings in) bring in from two different namespaces."""
    spaces = {}
    for b in brought:
        spaces.update(b)
    seen = set()
    twice = set()
    for space_names in spaces.values():
        twice |= seen & space_names
        seen |= space_names
    return twice


def clashes(a, b):
    na, ma, va, ia, da = a
    nb, mb, vb, ib, db = b
    found = (na & vb) | (nb & va)
    found |= {"using namespace: " + n for n in ambiguous_names(da[0], db[1]) & db[2]}
    found |= {"using namespace: " + n for n in ambiguous_names(db[0], da[1]) & da[2]}
    found |= {"#define " + m for m in ma & ib}
    found |= {"#define " + m for m in mb & ia}
    return found


def group(sources, batch, keep_order=False):
    groups = []  # [members, local names, macros, visible names, identifiers,
    # using-directives, names they make ambiguous]
    for src in sources:
        names, macros, visible, idents, directives = scan(src)
        # With keep_order only the last batch is open: the batches keep the
        # sources in their order, and with them the order in which their
        # static objects are made (a test program runs its tests in that
        # order, and its shards take every n-th of them).
        for g in (groups[-1:] if keep_order else groups):
            if len(g[0]) >= batch:
                continue
            if g[1] & visible or names & g[3] or macros & g[4] or g[2] & idents:
                continue
            # A name both namespaces hold is ambiguous in the source that comes
            # later and in any source after it that names it.
            if (g[6] | ambiguous_names(g[5], directives[1])) & directives[2]:
                continue
            g[0].append(src)
            g[1] |= names
            g[2] |= macros
            g[3] |= visible
            g[4] |= idents
            g[6] |= ambiguous_names(g[5], directives[0])
            g[5].update(directives[0])
            break
        else:
            groups.append([[src], set(names), set(macros), set(visible), set(idents), dict(directives[0]), set()])
    return [g[0] for g in groups]


def write_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def write_batch_sources(groups, output):
    """Batches in their order: the build's own batches (CMake's would be
    linked in an order of their own), each a source that includes its
    members, listed in <output> for cmake/Unity.cmake."""
    folder = os.path.splitext(output)[0]
    os.makedirs(folder, exist_ok=True)
    batches = []
    for k, members in enumerate(groups):
        path = os.path.join(folder, "batch%03d.cxx" % (k + 1))
        write_if_changed(path, "/* Written by scripts/unity-groups.py. */\n" +
                         "".join('#include "%s"\n' % m for m in members))
        batches.append(path)
    members = [m for g in groups for m in g]
    text = ("# Written by scripts/unity-groups.py: the batches of a unity build, in order.\n"
            "set(BRISEL_UNITY_BATCHES\n" + "".join('  "%s"\n' % b for b in batches) + ")\n"
            "set(BRISEL_UNITY_MEMBERS\n" + "".join('  "%s"\n' % m for m in members) + ")\n")
    write_if_changed(output, text)


def main(argv):
    if len(argv) >= 2 and argv[1] == "--explain":
        infos = {p: scan(p) for p in argv[2:]}
        for p, (names, macros, _, _, _) in infos.items():
            print(p + ":", " ".join(sorted(names)), " ".join("#define " + m for m in sorted(macros)))
        paths = list(infos)
        for x in range(len(paths)):
            for y in range(x + 1, len(paths)):
                c = clashes(infos[paths[x]], infos[paths[y]])
                if c:
                    print("clash", paths[x], paths[y], ":", " ".join(sorted(c)))
        return 0
    keep_order = argv[1] == "--keep-order"
    if keep_order:
        argv = argv[:1] + argv[2:]
    batch = int(argv[1])
    output = argv[2]
    with open(argv[3], encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    cache = os.path.join(os.path.dirname(output), "scan.cache")
    try:
        with open(cache, "rb") as f:
            _scan_cache.update(pickle.load(f))
    except Exception:
        pass
    groups = group(sources, batch, keep_order)
    if keep_order:
        write_batch_sources(groups, output)
    try:
        with open(cache + ".tmp", "wb") as f:
            pickle.dump(_scan_cache, f)
        os.replace(cache + ".tmp", cache)
    except OSError:
        pass
    if keep_order:
        return 0
    lines = ["# Written by scripts/unity-groups.py: the batches of a unity build.\n"]
    # A batch is a property of each source, and targets of one folder share
    # sources (the fuzz targets): each target names its batches after itself,
    # so that two sources put into batches by two targets never meet in one.
    prefix = os.path.splitext(os.path.basename(output))[0]
    for k, members in enumerate(groups):
        lines.append("set_source_files_properties(\n")
        for m in members:
            lines.append('  "%s"\n' % m)
        lines.append("  PROPERTIES UNITY_GROUP %s_batch%03d)\n" % (prefix, k + 1))
    text = "".join(lines)
    old = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
