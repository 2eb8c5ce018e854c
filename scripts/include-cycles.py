#!/usr/bin/env python3
"""Finds the include circles between the library's folders.

Reads the quoted #include lines of every .cpp and .h below the library's
folders (the list in cmake/SourceFolders.cmake), maps each file and each
included file to its folder, and prints every group of folders that reach
each other through includes (a strongly connected component of the folder
graph), with the includes that close the circle.

A folder is the top folder of a path (objects/form/WebForm.cpp is in
objects/); a `ui/` folder is a folder of its own, named after the folder it
sits in (objects/form/ui/ValidateDlg.h is in objects/ui/, app/ui/ in app/ui/),
because the windows of a folder are kept apart from its engine. With
--depth N the first N folders of a path name its folder instead
(--depth 2: objects/form/), so circles between families show.

Exits with 1 when a circle is found, 0 otherwise.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def library_folders():
    with open(os.path.join(ROOT, 'cmake', 'SourceFolders.cmake'), encoding='utf-8') as cmake:
        match = re.search(r'set\(BRISEL_FOLDERS\s+([^)]*)\)', cmake.read())
    if not match:
        sys.exit('cmake/SourceFolders.cmake names no BRISEL_FOLDERS')
    return match.group(1).split()


def library_files(folders):
    """The library's sources and headers; start-up (app/Main.cpp) is outside it."""
    for folder in folders:
        for base, _, names in sorted(os.walk(os.path.join(ROOT, folder))):
            for name in sorted(names):
                path = os.path.relpath(os.path.join(base, name), ROOT).replace(os.sep, '/')
                if name.endswith(('.cpp', '.h')) and path != 'app/Main.cpp':
                    yield path


def includes(path):
    """The quoted includes of path, each resolved to a path below the root."""
    folder = os.path.dirname(path)
    with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            beside = os.path.normpath(os.path.join(folder, target)).replace(os.sep, '/')
            if os.path.exists(os.path.join(ROOT, beside)):
                target = beside
            yield number, target


def folder_of(path, depth, folders):
    parts = path.split('/')[:-1]
    if not parts or parts[0] not in folders:
        return None
    if 'ui' in parts:
        return '/'.join(parts[:1] + ['ui']) if depth == 1 else '/'.join(parts[:parts.index('ui') + 1])
    return '/'.join(parts[:depth]) + '/'


def components(graph):
    """Tarjan's strongly connected components of graph (node -> set of nodes)."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            result.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def shortest_path(graph, start, goal, members):
    """The folders from start to goal (both included) along includes, or None."""
    previous = {start: None}
    queue = [start]
    for node in queue:
        if node == goal:
            path = []
            while node is not None:
                path.append(node)
                node = previous[node]
            return path[::-1]
        for nxt in sorted(graph.get(node, ())):
            if nxt in members and nxt not in previous:
                previous[nxt] = node
                queue.append(nxt)
    return None


def print_edge(source, destination, found, everything):
    print(f'    {source} -> {destination} ({len(found)} includes)')
    for path, number, target in (found if everything else found[:3]):
        print(f'      {path}:{number} includes "{target}"')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--depth', type=int, default=1, help='folders of a path that name its folder (default 1)')
    parser.add_argument('--all', action='store_true', help='list every include between the folders of a circle')
    args = parser.parse_args()
    folders = library_folders()
    graph = defaultdict(set)
    edges = defaultdict(list)  # (from folder, to folder) -> [(file, line, target)]
    for path in library_files(folders):
        source = folder_of(path, args.depth, folders)
        for number, target in includes(path):
            destination = folder_of(target, args.depth, folders)
            if destination is None or destination == source:
                continue
            graph[source].add(destination)
            graph.setdefault(destination, set())
            edges[(source, destination)].append((path, number, target))
    circles = [group for group in components(graph) if len(group) > 1]
    for group in circles:
        print('folders that reach each other: ' + ' '.join(group))
        members = set(group)
        shown = set()
        # Two folders that include each other, then for every other include
        # between members the shortest circle it closes.
        for (source, destination) in sorted(edges):
            if source in members and destination in members and (destination, source) in edges \
                    and source < destination:
                shown.add(frozenset((source, destination)))
                print(f'  circle: {source} {destination}')
                for a, b in ((source, destination), (destination, source)):
                    print_edge(a, b, edges[(a, b)], args.all)
        for (source, destination) in sorted(edges):
            if source not in members or destination not in members:
                continue
            path = shortest_path(graph, destination, source, members)
            circle = [source] + path[:-1] if path else None
            if not circle or frozenset(circle) in shown or len(circle) < 3:
                continue
            shown.add(frozenset(circle))
            print('  circle: ' + ' '.join(circle))
            for a, b in zip(circle, circle[1:] + circle[:1]):
                print_edge(a, b, edges[(a, b)], args.all)
    if not circles:
        print('no circles between folders')
    return 1 if circles else 0


if __name__ == '__main__':
    sys.exit(main())
