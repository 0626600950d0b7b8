#!/usr/bin/env python3
# Moves files within the repository and follows the moves in every include:
#   tools/layers/move_files.py OLD NEW [OLD NEW ...]   (paths from the top folder)
import subprocess, sys, os, re
args = sys.argv[1:]
pairs = list(zip(args[0::2], args[1::2]))
for old, new in pairs:
    os.makedirs(os.path.dirname(new), exist_ok=True)
    subprocess.check_call(['git', 'mv', old, new])
heads = {o: n for o, n in pairs if o.endswith('.h')}
files = subprocess.check_output(['git', 'ls-files', '*.h', '*.cpp', '*.md', '*.txt', '*.cmake', 'CMakeLists.txt']).decode().split()
changed = []
for f in files:
    if not os.path.exists(f):
        continue
    s = open(f, encoding='utf-8').read()
    t = s
    for o, n in heads.items():
        t = t.replace('#include "%s"' % o, '#include "%s"' % n)
    if t != s:
        open(f, 'w', encoding='utf-8').write(t)
        changed.append(f)
print('\n'.join(changed))
