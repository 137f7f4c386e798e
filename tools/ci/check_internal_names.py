#!/usr/bin/env python3
"""Internal names are unique within a library: no two .cpp files of one library (or of one test
binary) define the same name in an anonymous namespace or as a static at namespace scope.

The unity build (PIPKIN_UNITY, CI's) compiles a target's sources several to a translation unit, in
batches that shift as files come and go. Two files that each keep a helper `State()` or a
`kReset` then meet in one unit: at best the build fails for a change elsewhere, at worst a call
binds to the other file's overload. Names kept unique per library make a unity build mean what the
separate files mean. The check reads the sources as text (comments and strings removed, braces
counted), so it knows declarations, not types: a name counts once per file.

Usage: check_internal_names.py [repository root]   (exit 1 when a name is defined in two files)
"""
import re, subprocess, sys, collections, os

def strip(text):
    # comments, string and char literals -> spaces (keeping newlines)
    out=[]; i=0; n=len(text)
    while i<n:
        c=text[i]
        if text.startswith('//',i):
            j=text.find('\n',i); j=n if j<0 else j; out.append(' '*(j-i)); i=j
        elif text.startswith('/*',i):
            j=text.find('*/',i+2); j=n if j<0 else j+2; out.append(re.sub(r'[^\n]',' ',text[i:j])); i=j
        elif text.startswith('R"',i):
            m=re.match(r'R"([^(]*)\(',text[i:]); 
            if not m: out.append(c); i+=1; continue
            end=')'+m.group(1)+'"'; j=text.find(end,i); j=n if j<0 else j+len(end)
            out.append(re.sub(r'[^\n]',' ',text[i:j])); i=j
        elif c in '"\'':
            j=i+1
            while j<n and text[j]!=c:
                if text[j]=='\\': j+=1
                j+=1
            out.append(' '*(j+1-i)); i=j+1
        else:
            out.append(c); i+=1
    return ''.join(out)

KEYWORDS={'if','for','while','switch','return','sizeof','decltype','alignof','static_assert','operator','template','typename','using','namespace','struct','class','enum','union','const','constexpr','static','inline','extern','auto','void','bool','int','float','double','char','unsigned','signed','long','short','noexcept','override','final','new','delete','throw','co_return','co_await','default','public','private','protected','friend','virtual','explicit','mutable','typedef','thread_local','requires','concept'}

def top_statements(body):
    """Split a namespace body into top-level statements (text at brace depth 0, with bodies dropped)."""
    stmts=[]; cur=[]; depth=0; paren=0
    for c in body:
        if depth==0:
            if c=='(' : paren+=1
            elif c==')': paren-=1
        if c=='{':
            if depth==0: cur.append(' {BODY} ')
            depth+=1; continue
        if c=='}':
            depth-=1
            if depth==0:
                # a function body or a type body ends; a brace-initialised variable continues to ';'
                s=''.join(cur).strip()
                if re.search(r'\)\s*(const\s*)?(noexcept\s*)?(->[^{]*)?(override\s*)?\{BODY\}\s*$',s) or re.match(r'^(template\s*<.*>\s*)?(struct|class|union|enum|namespace)\b',s) and not s.endswith('='):
                    if not re.search(r'=\s*[^;]*\{BODY\}\s*$',s):
                        stmts.append(s); cur=[]
            continue
        if depth>0: continue
        if c==';' and paren==0:
            stmts.append(''.join(cur).strip()); cur=[]; continue
        cur.append(c)
    if ''.join(cur).strip(): stmts.append(''.join(cur).strip())
    return stmts

def declared_name(s):
    s=re.sub(r'\s+',' ',s).strip()
    s=re.sub(r'^\[\[[^\]]*\]\]\s*','',s)
    s=re.sub(r'^template\s*<[^{]*?>\s*(?=(struct|class|union|using|[A-Za-z_]))','',s)
    m=re.match(r'^(?:struct|class|union|enum(?:\s+class)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)',s)
    if m: return m.group(1)
    m=re.match(r'^using\s+([A-Za-z_]\w*)\s*=',s)
    if m: return m.group(1)
    if s.startswith(('using ','namespace ','static_assert','typedef','extern "','#','friend')): return None
    # function: name before first '(' at depth 0 (skip operator)
    head=s.split('{BODY}')[0]
    eq=head.find('=')
    par=head.find('(')
    if par>=0 and (eq<0 or par<eq):
        pre=head[:par].rstrip()
        m=re.search(r'([A-Za-z_]\w*)\s*$',pre)
        if m and m.group(1) not in KEYWORDS and 'operator' not in pre.split()[-1:]:
            # (a macro's use, TEST_F(...) and the like, declares no name of its own)
            return None if re.fullmatch(r'[A-Z][A-Z0-9_]*', m.group(1)) and pre.strip() == m.group(1) else m.group(1)
        return None
    pre=head[:eq] if eq>=0 else head
    pre=re.sub(r'\[[^\]]*\]\s*$','',pre.rstrip())
    m=re.search(r'([A-Za-z_]\w*)\s*$',pre)
    if m and m.group(1) not in KEYWORDS: return m.group(1)
    return None

def internal_names(text):
    t=strip(text)
    names=set()
    # anonymous namespaces (at any namespace depth)
    for m in re.finditer(r'\bnamespace\s*\{',t):
        i=m.end(); depth=1; j=i
        while j<len(t) and depth:
            if t[j]=='{': depth+=1
            elif t[j]=='}': depth-=1
            j+=1
        for s in top_statements(t[i:j-1]):
            n=declared_name(s)
            if n: names.add(n)
    # static at namespace scope: approximate with lines starting with 'static ' at column 0
    for m in re.finditer(r'^static\s+(?!_assert)[^;{]*?([A-Za-z_]\w*)\s*(\(|=|\[|;|\{)',t,re.M):
        if m.group(1) not in KEYWORDS: names.add(m.group(1))
    return names

def target_of(path):
    """The build target a source belongs to: a library folder, or its test binary."""
    parts = path.split('/')
    if parts[0] in ('bench', 'fuzz'):
        return None  # one executable per file
    if path.startswith('app/main/'):
        lib = 'app/main'
    elif parts[0] in ('engine', 'framework', 'tools', 'games'):
        lib = '/'.join(parts[:2])
    else:
        lib = parts[0]
    return lib + (' tests' if '/tests/' in '/' + path else '')

def main():
    root=sys.argv[1] if len(sys.argv)>1 else '.'
    files=subprocess.run(['git','-C',root,'ls-files','*.cpp'],capture_output=True,text=True,check=True).stdout.split()
    groups = collections.defaultdict(lambda: collections.defaultdict(list))
    for f in files:
        unit = target_of(f)
        if unit is None:
            continue
        with open(os.path.join(root, f), encoding='utf-8', errors='replace') as source:
            for n in internal_names(source.read()):
                groups[unit][n].append(f)
    problems = 0
    for unit in sorted(groups):
        for n, fs in sorted(groups[unit].items()):
            if len(fs) > 1:
                problems += 1
                print(f"{unit}: '{n}' has internal linkage in {len(fs)} files: {' '.join(fs)}")
    print(f"internal names: {len(files)} files, {problems} names defined in more than one file of a target")
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
