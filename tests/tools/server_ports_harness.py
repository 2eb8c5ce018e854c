#!/usr/bin/env python3
"""A harness that starts one server of the shared harness, as the hosting
tools do, beside another program's listener, for the test of what it does
when its port is not its own or its server goes away.

    server_ports_harness.py KIND CASE WORK

KIND: a kind of web_servers ('php', 'apache-all', 'nginx', ...) or 'proxy'
(the TLS proxy of form_posts_site). CASE:
- taken: the server is given the port another program listens on: the
  start fails, saying whose the port is ("TAKEN seconds message").
- picked: the port picked free for it is taken by the other program before
  the server binds it (as another entry's server may): another is picked
  and the server answers there with its own page ("PICKED seconds port").
- second (proxy only): the same with the second of the proxy's two ports,
  after it listens on the first: other ports are picked, and the proxy
  answers on both with the page.
- ended: the server is killed after its start, and the harness then waits
  as a check waits for a mail: it fails at once, naming the server (a FAIL
  line, and an exit status not 0), instead of waiting out its time."""
import os
import signal
import ssl
import subprocess
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import form_posts_site  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

kind, case, work = sys.argv[1:4]
site = os.path.join(work, 'site')
os.makedirs(site, exist_ok=True)
web_servers.open_to_server(work)
web_servers.open_to_server(site)
with open(os.path.join(site, 'index.html'), 'w') as f:
    f.write('OWN PAGE')
os.chmod(os.path.join(site, 'index.html'), 0o644)
# Another program's server on a port of the loopback.
other = process_groups.start([sys.executable, '-c', 'import socket, time\n'
                              's = socket.socket()\n'
                              's.bind(("127.0.0.1", 0))\n'
                              's.listen()\n'
                              'print(s.getsockname()[1], flush=True)\n'
                              'time.sleep(300)\n'], stdout=subprocess.PIPE, text=True)
taken = int(other.stdout.readline())
start = time.monotonic()


def begin(port=None, picking=None):
    """Starts the server (on port, else on one picked free, by picking where
    given): its first process, its ports and the addresses of its own page
    there."""
    if kind == 'proxy':
        backend = web_servers.start('nginx', site, os.path.join(work, 'backend'), {},
                                    listen_socket=os.path.join(work, 'backend.sock'))
    if picking:
        process_groups.free_port = picking
    if kind == 'proxy':
        process, ports = form_posts_site.start_tls_proxy(os.path.join(work, 'proxy'), backend.socket,
                                                         (port, None) if port else None)
        return process, ports, ['https://127.0.0.1:%d/index.html' % number for number in ports]
    server = web_servers.start(kind, site, os.path.join(work, 'server'), {}, port=port)
    return server.processes[-1], (server.port,), [server.base_url() + 'index.html']


if case == 'taken':
    try:
        begin(taken)
        print('STARTED on port %d, which another program listens on' % taken)
    except process_groups.PortTaken as error:
        print('TAKEN %.1f %s' % (time.monotonic() - start, error))
elif case in ('picked', 'second'):
    free_port = process_groups.free_port
    picks = []
    which = 0 if case == 'picked' else 1

    def pick():
        picks.append(taken if len(picks) == which else free_port())
        return picks[-1]
    process, ports, pages = begin(picking=pick)
    process_groups.free_port = free_port
    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    bodies = []
    for page in pages:
        with urllib.request.urlopen(page, timeout=20, context=context) as answer:
            bodies.append(answer.read().decode())
    print('PICKED %.1f %s %s' % (time.monotonic() - start, 'the taken port %s, then %s'
                                 % (('first', 'second')[which], ' and '.join(str(p) for p in ports))
                                 if len(picks) > which and picks[which] == taken and taken not in ports
                                 else 'ports %r of picks %r' % (ports, picks),
                                 'own page' if all('OWN PAGE' in body for body in bodies) else bodies))
elif case == 'ended':
    process, ports, pages = begin()
    os.killpg(process.pid, signal.SIGKILL)
    # As a check waiting for a mail that a request to the server sends.
    time.sleep(120)
    print('WAITED 120 s for a server that was gone')
print('DONE', flush=True)
