#!/usr/bin/python3
"""Serves a folder with the given web servers of web_servers.py for as long
as the test that started this keeps its standard input open:

    serve_folder.py SITE_FOLDER WORK_FOLDER KIND...

Prints one line "PORT kind port" for each server once it takes requests,
then "READY"; on the end of its input (the test closed it, or ended) it
ends every server's process groups and leaves.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402,F401  (ends the servers' groups on any exit)
import web_servers  # noqa: E402


def main():
    site, work, kinds = sys.argv[1], sys.argv[2], sys.argv[3:]
    web_servers.open_above(site)
    servers = []
    try:
        for kind in kinds:
            server = web_servers.start(kind, site, os.path.join(work, kind), {'display_errors': '0'})
            servers.append(server)
            print('PORT %s %d' % (kind, server.port), flush=True)
        print('READY', flush=True)
        sys.stdin.read()
    finally:
        for server in servers:
            server.end()


if __name__ == '__main__':
    main()
