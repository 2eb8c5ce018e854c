#!/usr/bin/python3
"""Two sites of one account under one parent folder, as a host lays out its
customers' sites, each with the contact form's processor keeping its posts
(kontakt.csv and the rate limit's counts), on the web server of
BRISEL_WEB_SERVER (tests/tools/web_servers.py), all on loopback:

    form_posts_site.py GENERATED_SITE SMTP_PORT

PHP runs as the web server's user (www-data) and, where the server can
(nginx with PHP-FPM), as the sites' owner. Visitors post to both sites, each
site keeps its own posts, and a second local account tries to read them and
to replace or redirect them. Chromium sends the form to the server on its own
port (never 80), and posts from other origins, another port of the same host
among them, are refused with an error status. Behind an nginx proxy that ends
TLS (X-Forwarded- headers on one port, Forwarded on another), set up as the
README says (the server behind it on a network of its own that only the
proxy reaches, and telling PHP it stands behind a proxy), Chromium's posts
are taken and foreign ones refused; the server restores each visitor's
address from X-Forwarded-For, trusting only the proxy, so the rate limit and
the CSV see visitors, and none can name another address; the session
cookie and an upload's mailed link take the proxy's scheme, and no visitor
names the link's host. A server not set up behind a proxy takes no address,
scheme or host from forwarded headers, and a foreign Host on its default
virtual host names no link either (the mails read at the SMTP sink on
SMTP_PORT). Where PHP runs as www-data, a data file the second account
locks has posts refused, never held. A data file named by its full path (in
the site's root, or a folder the host gave the web server) leaves its folder
as it was and answers nothing over HTTP; a hostile field leaves every data
file valid PHP; the upload folder takes no other account's files and no
planted rules make an upload run; server rules that another site's PHP (as
www-data) or another account put into the data and upload folders are gone
after the next post (also a link to the owner's member file, a pipe swapped
in while many posts come at once, and a folder of such a name), and the
owner's form-data open to every account is refused; a count of the rate
limit that cannot be written (a full disk) or opened refuses the post; a
site published into a folder of another site serves nothing of its posts
there. One line per check, "OK\tname" or "FAIL\tname\tdetail", and "DONE"
at the end.
"""
import concurrent.futures
import grp
import hashlib
import http.client
import json
import os
import pwd
import re
import shutil
import socket
import stat
import subprocess
import sys
import ssl
import tempfile
import time
import urllib.parse
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402
import web_servers  # noqa: E402
from processor_site import get, multipart, post, report, start_smtp, RESULTS  # noqa: E402

OWNER = 'briselftp'
OTHER = 'briselother'
PAGE = 'kontakt.php'
# The account the TLS proxy's workers run as: the only one that may open
# the socket of the server behind it.
PROXY_USER = 'nobody'
# What the SMTP sink received, and its port (main starts it).
MAILS = []
SMTP_PORT = [0]

# Another site's PHP, running as the web server's user too, swaps each
# path between a file of rules and a link to a pipe, as fast as it can,
# until its time is up.
SWAPPER = r'''
import json, os, sys, time
paths = json.loads(sys.argv[1])
end = time.time() + float(sys.argv[2])
for path in paths:
    if not os.path.lexists(path + '.pipe'):
        os.mkfifo(path + '.pipe', 0o666)
while time.time() < end:
    for path in paths:
        try:
            with open(path + '.plain', 'w') as f:
                f.write('php_flag engine off\n')
            os.rename(path + '.plain', path)
            os.symlink(os.path.basename(path) + '.pipe', path + '.link')
            os.rename(path + '.link', path)
        except OSError:
            pass
'''

# What the second account tries, as a small program of its own: each step's
# outcome, "ok" or the name of the error.
ATTACKER = r'''
import errno, json, os, sys
steps = json.loads(sys.argv[1])
done = []
for step in steps:
    try:
        kind = step[0]
        if kind == 'read':
            with open(step[1], 'rb') as f:
                f.read()
        elif kind == 'list':
            os.listdir(step[1])
        elif kind == 'rename':
            os.rename(step[1], step[2])
        elif kind == 'symlink':
            os.symlink(step[1], step[2])
        elif kind == 'mkdir':
            os.mkdir(step[1], 0o755)
        elif kind == 'write':
            with open(step[1], 'w') as f:
                f.write(step[2])
            os.chmod(step[1], 0o666)
        elif kind == 'put':
            with open(step[1], 'w') as f:
                f.write(step[2])
        elif kind == 'link':
            os.link(step[1], step[2])
        elif kind == 'unlink':
            os.unlink(step[1])
        elif kind == 'connect':
            import socket
            with socket.socket(socket.AF_UNIX) as s:
                s.connect(step[1])
        done.append('ok')
    except OSError as error:
        done.append(errno.errorcode.get(error.errno, str(error.errno)))
print(json.dumps(done))
'''


def as_other(steps, account=OTHER):
    """Runs the steps as the second account (or as account: www-data, as
    the PHP of another site the server runs); their outcomes."""
    result = subprocess.run([sys.executable, '-c', ATTACKER, json.dumps(steps)], capture_output=True, text=True,
                            user=account, group=account, extra_groups=[], cwd='/', timeout=60)
    try:
        return json.loads(result.stdout)
    except ValueError:
        return ['harness: ' + result.stdout + result.stderr]


def give(path, account):
    info = pwd.getpwnam(account)
    os.lchown(path, info.pw_uid, info.pw_gid)


def mode_of(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


def owner_of(path):
    return pwd.getpwuid(os.lstat(path).st_uid).pw_name


def text_of(path):
    try:
        with open(path, encoding='utf-8', errors='replace', newline='') as f:
            return f.read()
    except OSError:
        return ''


def https_request(port, path, method='GET', body=None, headers=None, source='127.0.0.1'):
    """A request to the TLS proxy on port (its certificate is the test's
    own) from the loopback address source: status, headers, body."""
    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    connection = http.client.HTTPSConnection('127.0.0.1', port, timeout=60, context=context,
                                             source_address=(source, 0))
    try:
        connection.request(method, '/' + path, body=body, headers=headers or {})
        response = connection.getresponse()
        return response.status, dict(response.getheaders()), response.read().decode('utf-8', 'replace')
    finally:
        connection.close()


def https_post(port, fields, headers=None, page=PAGE, files=(), source='127.0.0.1'):
    """Opens the page (the contact page) through the proxy as a visitor at
    the loopback address source and posts the fields (and files, see
    processor_site.post) with its token and session cookie; headers go with
    the post, and its X-Forwarded-For with both requests."""
    status, answer, body = https_request(port, page, headers={k: v for k, v in (headers or {}).items()
                                                               if k.lower() == 'x-forwarded-for'}, source=source)
    cookies = [value.split(';', 1)[0] for name, value in answer.items() if name.lower() == 'set-cookie']
    found = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
    boundary = uuid.uuid4().hex
    data = multipart(boundary, list(fields) + [('csrf_token', found.group(1) if found else '')], files)
    sent = {'Content-Type': 'multipart/form-data; boundary=' + boundary, 'Cookie': '; '.join(cookies)}
    sent.update(headers or {})
    return https_request(port, page, 'POST', data, sent, source=source)


def http_post(port, page, fields, files=(), headers=None, source='127.0.0.1', timeout=60):
    """The same straight to the server on port, from the loopback address
    source, each request waiting at most timeout seconds: status, headers,
    body; status 0 when no answer came."""
    def request(method, body, sent):
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=timeout, source_address=(source, 0))
        try:
            connection.request(method, '/' + page, body=body, headers=sent)
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read().decode('utf-8', 'replace')
        finally:
            connection.close()
    try:
        status, answer, body = request('GET', None, {})
        cookies = [value.split(';', 1)[0] for name, value in answer.items() if name.lower() == 'set-cookie']
        found = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        boundary = uuid.uuid4().hex
        data = multipart(boundary, list(fields) + [('csrf_token', found.group(1) if found else '')], files)
        sent = {'Content-Type': 'multipart/form-data; boundary=' + boundary, 'Cookie': '; '.join(cookies)}
        sent.update(headers or {})
        return request('POST', data, sent)
    except (OSError, http.client.HTTPException) as error:
        return 0, {}, repr(error)


def mailed_link(visitor):
    """The link of the upload in the mail of the post of visitor; None
    when no such mail came."""
    for message in MAILS:
        if 'Name : ' + visitor in message['data']:
            found = re.search(r'uploaded:\s*\S[^\n]*?: (\S+)', message['data'])
            return found.group(1) if found else message['data']
    return None


PROXY_SERVER = '''    server {
        listen 127.0.0.1:%(port)d ssl;
        ssl_certificate %(cert)s;
        ssl_certificate_key %(key)s;
        location / {
            proxy_pass http://unix:%(backend)s:;
            proxy_set_header Host $host;
            proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;
%(headers)s
        }
    }
'''
# Each port sets the headers of its kind and clears those of the other, so
# that none comes from the visitor.
PROXY_HEADERS = ('            proxy_set_header X-Forwarded-Proto $scheme;\n'
                 '            proxy_set_header X-Forwarded-Host $host;\n'
                 '            proxy_set_header X-Forwarded-Port $server_port;\n'
                 '            proxy_set_header Forwarded "";',
                 '            proxy_set_header Forwarded "for=$remote_addr;proto=$scheme;host=\\"$host:$server_port\\"";\n'
                 '            proxy_set_header X-Forwarded-Proto "";\n'
                 '            proxy_set_header X-Forwarded-Host "";\n'
                 '            proxy_set_header X-Forwarded-Port "";')
PROXY_CONF = '''daemon off;
master_process on;
worker_processes 1;
user %(user)s %(group)s;
pid %(work)s/proxy.pid;
error_log %(work)s/proxy-error.log warn;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path %(work)s/nginx-body;
    proxy_temp_path %(work)s/nginx-proxy;
    fastcgi_temp_path %(work)s/nginx-fastcgi;
    uwsgi_temp_path %(work)s/nginx-uwsgi;
    scgi_temp_path %(work)s/nginx-scgi;
%(servers)s}
'''


def start_tls_proxy(work, backend, ports=None):
    """nginx ending TLS on two ports (ports: the two, each a number or None
    for one picked free; both picked free without ports) in front of the
    server behind the Unix socket backend, its workers running as
    PROXY_USER, with a certificate made here by openssl: the first port
    passes the usual X-Forwarded- headers, the second Forwarded. The
    process and the two ports."""
    os.makedirs(work, exist_ok=True)
    web_servers.open_to_server(work)
    cert, key = os.path.join(work, 'proxy.crt'), os.path.join(work, 'proxy.key')
    made = subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2', '-subj',
                           '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out', cert],
                          capture_output=True, text=True, timeout=120)
    if made.returncode != 0:
        raise RuntimeError('openssl: ' + made.stderr)
    for folder in ('body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'):
        os.makedirs(os.path.join(work, 'nginx-' + folder), exist_ok=True)
    # Ports picked free may be another's by the time the proxy binds them
    # (another entry's server picked one too): then others are picked,
    # whichever of the two was taken; a port given is the caller's to mind.
    given = tuple(ports or (None, None))
    for attempt in range(5):
        try:
            return _start_tls_proxy(work, cert, key, backend,
                                    tuple(port or process_groups.free_port() for port in given))
        except process_groups.PortTaken as taken:
            if attempt == 4 or not taken.ports or any(port in given for port in taken.ports):
                raise


def _start_tls_proxy(work, cert, key, backend, ports):
    servers = ''.join(PROXY_SERVER % {'port': port, 'cert': cert, 'key': key, 'backend': backend, 'headers': headers}
                      for port, headers in zip(ports, PROXY_HEADERS))
    path = os.path.join(work, 'proxy.conf')
    with open(path, 'w') as f:
        group = grp.getgrgid(pwd.getpwnam(PROXY_USER).pw_gid).gr_name
        f.write(PROXY_CONF % {'user': PROXY_USER, 'group': group, 'work': work, 'servers': servers})
    console = open(os.path.join(work, 'proxy-console.log'), 'w')
    process = process_groups.start(['nginx', '-c', path, '-p', work + '/', '-e', os.path.join(work, 'proxy-error.log')],
                                   stdout=console, stderr=console, cwd=work)
    logs = [os.path.join(work, 'proxy-error.log'), os.path.join(work, 'proxy-console.log')]
    if not process_groups.wait_ports(ports, 30, process, 'TLS proxy', logs):
        process_groups.end(process)
        taken = [(port, process_groups.taken_by(port)) for port in ports]
        taken = [(port, holder) for port, holder in taken if holder]
        if taken:
            raise process_groups.PortTaken('the TLS proxy could not listen on %s: taken by %s after it was picked free'
                                           % (' and '.join('port %d' % p for p, _ in taken),
                                              ' and '.join(h for _, h in taken)), [p for p, _ in taken])
        raise RuntimeError('the TLS proxy did not start: ' + text_of(logs[0])[-1500:] + text_of(logs[1])[-1500:])
    return process, ports


def run_node(script, *args):
    """Runs a browser script of this folder; its result."""
    return subprocess.run(['node', os.path.join(os.path.dirname(os.path.abspath(__file__)), script)] + list(args),
                          capture_output=True, text=True, timeout=180)


def submit_form(address, name, email, message):
    """Chromium fills the contact form at address as a visitor and sends
    it: the script's result and the pages it went through, each [PAGE, url,
    visible text]."""
    result = run_node('submit-processor-form.js', address, 'fill:[name="name"]=' + name,
                      'fill:[name="email"]=' + email, 'fill:[name="message"]=' + message, 'submit:#submit')
    return result, [line.split('\t', 2) for line in result.stdout.splitlines() if line.startswith('PAGE\t')]


def php_lint(path):
    """Whether PHP reads the file as valid PHP; its answer."""
    result = subprocess.run(['php', '-l', path], capture_output=True, text=True, timeout=60)
    return result.returncode == 0, (result.stdout + result.stderr).strip()


def data_files(folder):
    """The files PHP keeps visitors' data in below folder (its empty start
    pages aside)."""
    found = []
    for root, dirs, files in os.walk(folder):
        found += [os.path.join(root, n) for n in files if n != 'index.html']
    return sorted(found)


def answers_nothing(port, path, secrets):
    """Whether the file at path on the server answers none of the secrets
    and no PHP error (a parse error names the server's path); its status."""
    status, body = get(port, urllib.parse.quote(path))
    return (status != 200 or not body.strip()) and not any(s in body for s in secrets) and 'Parse error' not in body, \
        '%s %s: %s' % (path, status, body[:200])


class Case:
    """One way of running PHP: the sites, their servers, the checks."""

    def __init__(self, kind, php_user, generated, work):
        self.kind = kind
        self.php_user = php_user
        self.as_owner = php_user == OWNER
        self.tag = '%s, PHP as %s' % (kind, php_user)
        self.work = os.path.join(work, php_user)
        self.parent = os.path.join(self.work, 'sites')
        os.makedirs(self.parent)
        web_servers.open_above(self.parent)
        give(self.parent, OWNER)
        os.chmod(self.parent, 0o755)
        self.sites = {}
        for name in ('site-a', 'site-b'):
            site = os.path.join(self.parent, name)
            shutil.copytree(generated, site)
            for root, dirs, files in os.walk(site):
                give(root, OWNER)
                os.chmod(root, 0o755)
                for file in files:
                    give(os.path.join(root, file), OWNER)
                    os.chmod(os.path.join(root, file), 0o644)
            if not self.as_owner:
                # As the publish log asks the owner to: made over FTP and
                # opened to the web server's group.
                folder = os.path.join(site, 'form-data')
                os.mkdir(folder)
                give(folder, OWNER)
                web_servers.open_to_server_group(folder)
            self.sites[name] = site
        self.servers = {}

    def start(self):
        for name, site in self.sites.items():
            # Reachable by every account of the host: set up behind no
            # proxy, they take the address the connection came from.
            self.servers[name] = web_servers.start(self.kind, site, os.path.join(self.work, 'server-' + name), {},
                                                   php_user=self.php_user)

    def end(self):
        ended = True
        for server in self.servers.values():
            ended = server.end() and ended
        return ended

    def port(self, name):
        return self.servers[name].port

    def data_folder(self, name):
        """Where the site keeps its posts when nobody meddled."""
        if self.as_owner:
            return os.path.join(self.parent, name + '-form-data')
        return os.path.join(self.sites[name], 'form-data', 'web-server')

    def data_file(self, name):
        return os.path.join(self.data_folder(name), 'kontakt.csv.php')

    def send(self, name, visitor, headers=None):
        return post(self.port(name), PAGE, [('formid', 'form1'), ('name', visitor), ('email', 'v@example.com'),
                                            ('message', 'from ' + visitor)], headers=headers)

    def check(self, name, ok, detail=''):
        report(ok, self.tag + ': ' + name, detail)

    def logs(self):
        return ''.join(server.log_text() for server in self.servers.values())

    def lines(self, name, csv):
        """The CSV lines a site kept, without the guard line of the file."""
        path = os.path.join(self.data_folder(name), csv + '.php')
        lines = text_of(path).split('\r\n')[:-1]
        if lines and lines[0].startswith('<?php'):
            lines[0] = lines[0].split('\n', 1)[1]
        return lines

    def at_once(self):
        """The first posts of site B come at once from many connections: the
        folder and the files are made once, every line is whole, and the
        rate limit of begrenzt.php takes 5 of them."""
        def send(page, number):
            return post(self.port('site-b'), page, [('formid', 'form1'), ('name', 'At once %d' % number),
                                                   ('email', 'n%d@example.com' % number), ('message', 'x' * 2000)])[0]
        with concurrent.futures.ThreadPoolExecutor(max_workers=16) as pool:
            sent = list(pool.map(lambda n: (send('kontakt.php', n), send('begrenzt.php', n)), range(16)))
        lines = self.lines('site-b', 'kontakt.csv')
        whole = [l for l in lines if re.match(r'^[0-9: -]+,127\.0\.0\.1,At once (\d+),n\1@example\.com,x{2000}$', l)]
        self.check('16 posts at once to a new site are all kept, each line whole', [s[0] for s in sent] == [302] * 16
                   and len(lines) == 16 and len(whole) == 16, '%r %r' % (sent, [l[:60] for l in lines]))
        limited = sorted(s[1] for s in sent)
        self.check('the rate limit takes 5 of 16 posts sent at once', limited == [302] * 5 + [429] * 11
                   and len(self.lines('site-b', 'begrenzt.csv')) == 5, '%r %r' % (limited, self.lines('site-b', 'begrenzt.csv')))

    def run(self):
        # The mails of this way of running PHP only.
        del MAILS[:]
        self.start()
        self.at_once()
        # Each site keeps its own posts.
        a = self.send('site-a', 'Ann of A')
        b = self.send('site-b', 'Bob of B')
        self.check('both sites take a post', a[0] == 302 and b[0] == 302, '%r %r %s' % (a[0], b[0], self.logs()[-1500:]))
        text_a, text_b = text_of(self.data_file('site-a')), text_of(self.data_file('site-b'))
        self.check('each site keeps its own posts in its own folder',
                   'Ann of A' in text_a and 'Bob of B' not in text_a and 'Bob of B' in text_b
                   and 'Ann of A' not in text_b, '%r %r %r' % (text_a, text_b, sorted(os.listdir(self.parent))))
        self.check('no folder is shared by the sites',
                   not os.path.exists(os.path.join(self.parent, 'form-data')), repr(sorted(os.listdir(self.parent))))
        folder, file = self.data_folder('site-a'), self.data_file('site-a')
        counters = [n for n in os.listdir(folder) if n.startswith('posts-')] if os.path.isdir(folder) else []
        wanted = (0o700, 0o600) if self.as_owner else (0o755, 0o644)
        kept = [(folder, wanted[0])] + [(os.path.join(folder, n), wanted[1]) for n in ['kontakt.csv.php'] + counters]
        found = [(os.path.relpath(p, self.parent), oct(mode_of(p)), owner_of(p)) for p, m in kept if os.path.lexists(p)]
        self.check('the data folder and its files are PHP\'s own, %o and %o, written by nobody else' % wanted,
                   len(counters) == 1 and len(found) == 3 and all(os.path.lexists(p) and mode_of(p) == m
                                                                  and owner_of(p) == self.php_user for p, m in kept),
                   repr(found))

        # The form from Chromium, on the server's own port.
        self.browser()
        self.origins()
        for step in (self.absolute, self.hostile, self.uploads, self.forwarded, self.proxy, self.held_data_files,
                     self.planted, self.linked_and_swapped, self.full_disk):
            # One layout that breaks the harness leaves the others to check.
            try:
                step()
            except Exception:  # noqa: BLE001
                import traceback
                self.check(step.__name__, False, traceback.format_exc())

        if not self.as_owner:
            self.clear()

        # The second account reads and tries to replace or redirect.
        mine = os.path.join(pwd.getpwnam(OTHER).pw_dir, 'taken-%s-%d' % (self.php_user, os.getpid()))
        outcome = as_other([['read', file], ['list', folder], ['rename', file, file + '.moved'],
                            ['symlink', mine, os.path.join(folder, 'more.csv')], ['write', file, 'x']])
        if self.as_owner:
            self.check('another account can neither read nor list the posts', outcome[:2] == ['EACCES', 'EACCES'],
                       repr(outcome))
        else:
            # As the README says: readable by every account of the server.
            self.check('another account reads the posts (files 644, as the README says)', outcome[0] == 'ok',
                       repr(outcome))
        self.check('another account can neither move, write nor link anything in the data folder',
                   outcome[2:] == ['EACCES', 'EACCES', 'EACCES'], repr(outcome))
        self.replace_folder()
        self.check('the servers log no PHP warning', not re.search(r'PHP (Warning|Notice|Deprecated|Fatal)',
                                                                   self.logs()), self.logs()[-1500:])

    def clear(self):
        """The owner cannot remove what the web server's user keeps: an
        empty file "clear" the owner puts into form-data has PHP remove it at
        the next post. One the second account puts there does not."""
        request = os.path.join(self.sites['site-a'], 'form-data', 'clear')
        open(request, 'w').close()
        give(request, OWNER)
        status, _, _ = self.send('site-a', 'After clearing')
        text = text_of(self.data_file('site-a'))
        self.check('the owner\'s file "clear" has PHP remove the posts it kept, at the next post',
                   status == 302 and 'After clearing' in text and 'Ann of A' not in text
                   and 'Chromium Visitor' not in text and not os.path.exists(request), '%s %r' % (status, text))
        # Left from a time the folder was open to every account.
        foreign = os.path.join(self.sites['site-b'], 'form-data', 'clear')
        open(foreign, 'w').close()
        give(foreign, OTHER)
        status, _, _ = self.send('site-b', 'Bob again')
        text = text_of(self.data_file('site-b'))
        self.check('a file "clear" of another account removes nothing', status == 302
                   and 'Bob of B' in text and 'Bob again' in text, '%s %r' % (status, text))
        os.remove(foreign)

    def replace_folder(self):
        """Where the folder around the data folder takes another account's
        files (the owner's form-data opened for www-data; a parent folder the
        owner opened to everybody), the second account moves the data folder
        away and puts its own in its place, once a link to a folder of its
        own and once a folder of its own with a link to a file of its own:
        no post goes there."""
        home = pwd.getpwnam(OTHER).pw_dir
        if self.as_owner:
            os.chmod(self.parent, 0o777)
        else:
            for site in self.sites.values():
                os.chmod(os.path.join(site, 'form-data'), 0o777)
        for round, site in enumerate(('site-a', 'site-b')):
            folder = self.data_folder(site)
            trap = os.path.join(home, 'trap-%s-%d-%d' % (self.php_user, os.getpid(), round))
            name = os.path.basename(self.data_file(site))
            steps = [['mkdir', trap], ['write', os.path.join(trap, 'bait'), ''], ['rename', folder, folder + '.old']]
            if round == 0:
                steps += [['write', os.path.join(trap, name), ''], ['symlink', trap, folder]]
            else:
                steps += [['mkdir', folder], ['symlink', os.path.join(trap, 'bait'), os.path.join(folder, name)]]
            outcome = as_other(steps)
            status, headers, body = self.send(site, 'Redirected %d' % round)
            taken = [n for n in os.listdir(trap) if text_of(os.path.join(trap, n))] if os.path.isdir(trap) else []
            self.check('another account that replaces the data folder (%s) receives no post'
                       % ('a link' if round == 0 else 'a folder of its own with a link'),
                       outcome[:3] == ['ok', 'ok', 'ok'] and 'ok' in outcome[3:] and not taken
                       and os.path.isdir(trap), repr(outcome) + repr(taken))
            if self.as_owner:
                # The post is kept inside the site instead, still the owner's
                # alone.
                inside = os.path.join(self.sites[site], 'form-data', 'kontakt.csv.php')
                self.check('the post goes into the site\'s own form-data instead, 700 and 600',
                           status == 302 and 'Redirected %d' % round in text_of(inside)
                           and mode_of(os.path.dirname(inside)) == 0o700 and mode_of(inside) == 0o600,
                           '%s %s' % (status, body[:300]))
            else:
                self.check('the visitor is told the post could not be kept, with a server error',
                           status == 500 and 'could not store what you sent' in body and 'ERRORPAGE' in body,
                           '%s %s' % (status, body[:300]))
        log = self.logs()
        if self.as_owner:
            self.check('the PHP log names the folders another account put in the way',
                       all('keeps no posts in %s: it is %s' % (self.data_folder(site), what) in log
                           for site, what in (('site-a', 'no folder'), ('site-b', 'a folder of another user'))),
                       log[-1500:])
            os.chmod(self.parent, 0o755)
        else:
            self.check('the PHP log names the owner\'s folder that every account may write to',
                       all('keeps no posts in %s: other accounts than www-data and its owner may write to it'
                           % os.path.join(site, 'form-data') in log for site in self.sites.values()), log[-1500:])

    def browser(self):
        port = self.port('site-a')
        result, pages = submit_form('http://127.0.0.1:%d/%s' % (port, PAGE), 'Chromium Visitor', 'c@example.com',
                                    'sent on port %d' % port)
        self.check('Chromium sends the form to the server on port %d and ends on the success page' % port,
                   result.returncode == 0 and len(pages) == 2 and pages[1][1].endswith('/success.html')
                   and 'Chromium Visitor' in text_of(self.data_file('site-a')),
                   (result.stdout + result.stderr)[-1500:])

    def upload_through(self, send, visitor, headers=None):
        """Posts a PDF to melden.php through send (http_post or https_post
        on a port) as visitor: the answer's status and body, the link the
        owner was mailed and what it serves."""
        if not self.as_owner:
            # The upload folder as the publish log asks the owner to open it.
            web_servers.open_to_server_group(os.path.join(self.sites['site-a'], 'files', 'uploads'), 0o2775)
        pdf = b'%PDF-1.4 ' + visitor.encode()
        status, _, body = send([('formid', 'form1'), ('name', visitor), ('email', 'u@example.com'),
                                ('message', 'a file')], headers, 'melden.php', [('attachment', 'report.pdf', pdf)])
        link = mailed_link(visitor)
        return status, body, link

    def forwarded(self):
        """The server reachable by every account, set up behind no proxy:
        forwarded headers any visitor sends name neither the page's origin
        nor the scheme of its cookie, nor the host of the upload link mailed
        to the owner, and neither does a foreign Host on the server's
        default virtual host (nor an invalid one); X-Forwarded-For names no
        address for the rate limit or the CSV."""
        port = self.port('site-a')
        # The link names the server's address with the port the connection
        # came in on where the server tells it (nginx). Apache gives the
        # port the request names as its own: where a request names one
        # other than the scheme's own, the port the site answers on is not
        # known, and the mail names the upload by its path on the site;
        # where it names none, Apache's is the scheme's own, which tells
        # nothing of it for a Host of another name than the server's
        # address: the path again.
        own = 'http://127.0.0.1:%d/files/uploads/' % port
        path = '/files/uploads/'
        unlinked = "(Named by their paths on the site, not linked: the server cannot tell the site's address."
        evil = {'X-Forwarded-Proto': 'https', 'X-Forwarded-Host': 'evil.example', 'X-Forwarded-Port': '443'}
        cases = [('no forwarded header', {}),
                 ('X-Forwarded-Host, -Proto and -Port', evil),
                 ('Forwarded', {'Forwarded': 'for=192.0.2.1;proto=https;host="evil.example"'}),
                 ('a foreign Host', {'Host': 'evil.example:%d' % port}),
                 ('a foreign Host without a port', {'Host': 'evil.example'}),
                 ('a foreign Host with markup', {'Host': 'evil.example"><b>:%d' % port}),
                 ('a foreign Host and X-Forwarded-Host with markup',
                  {'Host': 'evil.example:%d' % port, 'X-Forwarded-Host': 'evil.example"><b>'}),
                 ('a port of its own in the Host', {'Host': '127.0.0.1:6666'}),
                 ('a port of its own in X-Forwarded-Port', {'X-Forwarded-Port': '6666'})]
        send = lambda fields, headers, page, files: http_post(port, page, fields, files, headers)  # noqa: E731
        for number, (name, headers) in enumerate(cases):
            visitor = 'Forwarding Visitor %d' % number
            status, body, link = self.upload_through(send, visitor, headers)
            if self.kind == 'nginx':
                wanted = own
            else:
                wanted = path
            served = get(port, urllib.parse.urlparse(link).path.lstrip('/')) if link and link.startswith(wanted) \
                else (0, '')
            mail = ''.join(m['data'] for m in MAILS if 'Name : ' + visitor in m['data'])
            # A server may refuse a Host it takes for invalid: then nothing
            # is kept or mailed.
            refused = status == 400 and link is None
            self.check('the link of an upload posted with %s names the server, or where the port it answers on is '
                       'not known, the mail names the upload by its path and says why (mail at the SMTP sink)' % name,
                       refused or (status == 302 and link.startswith(wanted) and served == (200, '%PDF-1.4 ' + visitor)
                                   and (wanted != path or unlinked in ' '.join(mail.split()))),
                       '%s %r %r %s %s' % (status, link, served, body[:300], self.servers['site-a'].log_text()[-600:]))
        mails = ''.join(m['data'] for m in MAILS)
        self.check('no mail names a host or port a visitor sent, nor holds its markup', 'evil.example' not in mails
                   and '"><b>' not in mails and ':6666' not in mails, mails[-1500:])
        status, _, body = http_post(port, PAGE, [('formid', 'form1'), ('name', 'Forged origin'), ('email', 'f@x.example'),
                                                 ('message', 'x')], headers=dict(evil, Origin='https://evil.example'))
        self.check('a post whose forwarded headers name its foreign origin is refused with 403', status == 403
                   and 'can only be sent from its own page' in body, '%s %s' % (status, body[:300]))
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=30)
        try:
            connection.request('GET', '/' + PAGE, headers={'X-Forwarded-Proto': 'https'})
            cookies = connection.getresponse().getheader('Set-Cookie') or ''
        finally:
            connection.close()
        self.check('X-Forwarded-Proto from a visitor does not make the session cookie Secure', cookies
                   and 'secure' not in cookies.lower().replace(' ', '').split(';'), cookies)
        # Any account of the host can reach this server and name addresses
        # in X-Forwarded-For: each post counts for the address it came from.
        invented = ['198.51.100.%d' % n for n in range(1, 8)]
        answers = [http_post(port, 'begrenzt.php', [('formid', 'form1'), ('name', 'Named ' + a),
                                                    ('email', 'n@example.com'), ('message', 'x')],
                             headers={'X-Forwarded-For': a})[0] for a in invented]
        lines = [l for l in self.lines('site-a', 'begrenzt.csv') if ',Named ' in l]
        self.check('7 posts that name 7 addresses in X-Forwarded-For count for the address they came from: 5 are '
                   'taken, then 429, and the CSV records that address', answers == [302] * 5 + [429] * 2
                   and len(lines) == 5 and all(',127.0.0.1,Named ' in l for l in lines),
                   '%r %r' % (answers, lines))

    def proxy(self):
        """The site behind nginx ending TLS, as hosts and load balancers
        run it and as the README sets it up: the server behind it on a
        network of its own, reached only through a socket the proxy's
        account alone may open, and telling PHP that it stands behind a
        proxy. Chromium's post through the proxy is taken on each of its
        ports (X-Forwarded- headers, Forwarded), a post of another origin
        sent through it is refused."""
        backend = web_servers.start(self.kind, self.sites['site-a'], os.path.join(self.work, 'backend'), {},
                                    php_user=self.php_user, proxy_user=PROXY_USER, reach=(SMTP_PORT[0],))
        process = None
        try:
            process, ports = start_tls_proxy(os.path.join(self.work, 'proxy'), backend.socket)
            outcome = as_other([['connect', backend.socket]])
            self.check('the second account cannot reach the server behind the proxy', outcome == ['EACCES'],
                       repr(outcome))
            for number, (port, headers) in enumerate(zip(ports, ('X-Forwarded-Proto, -Host and -Port',
                                                                 'Forwarded'))):
                visitor = 'Proxied Visitor %d' % port
                result, pages = submit_form('https://127.0.0.1:%d/%s' % (port, PAGE), visitor, 'p@example.com',
                                            'through the proxy')
                self.check('Chromium\'s post through a TLS proxy that passes %s is taken' % headers,
                           result.returncode == 0 and len(pages) == 2
                           and pages[1][1] == 'https://127.0.0.1:%d/success.html' % port
                           and visitor in text_of(self.data_file('site-a')),
                           (result.stdout + result.stderr)[-1500:] + backend.log_text()[-500:])
                for name, origin in (('another site', 'https://evil.example'),
                                     ('the server behind the proxy', 'http://127.0.0.1:%d' % web_servers.BEHIND_PROXY_PORT)):
                    status, _, body = https_post(port, [('formid', 'form1'), ('name', 'Foreign through proxy'),
                                                        ('email', 'f@example.com'), ('message', 'x')],
                                                 {'Origin': origin})
                    self.check('a post from %s through the proxy (%s) is refused with 403' % (name, headers),
                               status == 403 and 'can only be sent from its own page' in body,
                               '%s %s' % (status, body[:300]))
                self.proxied_visitors(port, headers, 10 + number)
            self.check('nothing of a post refused through the proxy is kept',
                       'Foreign through proxy' not in text_of(self.data_file('site-a')), '')
            self.check('the server behind the proxy logs no PHP warning', not re.search(
                r'PHP (Warning|Notice|Deprecated|Fatal)', backend.log_text()), backend.log_text()[-1500:])
        finally:
            if process is not None:
                self.check('the TLS proxy is ended with its process group', process_groups.end(process))
            self.check('the server behind the proxy is ended with its process groups', backend.end())

    def proxied_visitors(self, port, headers, network):
        """Through the proxy's port (passing headers), where the server
        restores each visitor's address from X-Forwarded-For: the session
        cookie is Secure, 12 visitors from 12 addresses (of 127.0.network.0)
        are each taken by begrenzt.php (5 posts an hour from an address) and
        its CSV records each address, a visitor who names 7 addresses in
        X-Forwarded-For counts as itself, and an upload's mailed link names
        the proxy's scheme and port, but no host a visitor names."""
        status, answer, _ = https_request(port, PAGE)
        cookie = [v for k, v in answer.items() if k.lower() == 'set-cookie']
        self.check('through the proxy (%s) the session cookie is Secure' % headers, status == 200 and cookie
                   and all('secure' in c.lower().replace(' ', '').split(';') for c in cookie), repr(cookie))
        addresses = ['127.0.%d.%d' % (network, i + 1) for i in range(12)]
        answers = [https_post(port, [('formid', 'form1'), ('name', 'Visitor at ' + a), ('email', 'v@example.com'),
                                     ('message', 'x')], page='begrenzt.php', source=a)[0] for a in addresses]
        lines = self.lines('site-a', 'begrenzt.csv')
        recorded = [a for a in addresses if any(',%s,Visitor at %s,' % (a, a) in l for l in lines)]
        self.check('through the proxy (%s) 12 visitors from 12 addresses are each taken by a form that takes 5 posts '
                   'an hour from an address, and the CSV records each address' % headers,
                   answers == [302] * 12 and recorded == addresses, '%r %r' % (answers, lines[-12:]))
        visitor = '127.0.%d.100' % network
        answers = [https_post(port, [('formid', 'form1'), ('name', 'Named at ' + visitor), ('email', 'v@example.com'),
                                     ('message', 'x')], {'X-Forwarded-For': '198.51.100.%d' % n}, 'begrenzt.php',
                              source=visitor)[0] for n in range(1, 8)]
        lines = [l for l in self.lines('site-a', 'begrenzt.csv') if ',Named at %s,' % visitor in l]
        self.check('through the proxy (%s) a visitor who names 7 addresses in X-Forwarded-For counts as itself: 5 '
                   'posts are taken, then 429, and the CSV records its address' % headers,
                   answers == [302] * 5 + [429] * 2 and len(lines) == 5
                   and all(',%s,Named at' % visitor in l for l in lines), '%r %r' % (answers, lines))
        send = lambda fields, sent, page, files: https_post(port, fields, sent, page, files)  # noqa: E731
        own = 'https://127.0.0.1:%d/files/uploads/' % port
        name = 'Proxied upload %d' % port
        status, body, link = self.upload_through(send, name)
        served = https_request(port, urllib.parse.urlparse(link).path.lstrip('/')) if link and link.startswith(own) \
            else (0, {}, '')
        self.check('through the proxy (%s) an upload\'s mailed link names the proxy\'s scheme and port, and serves '
                   'the file' % headers, status == 302 and link and link.startswith(own)
                   and served[0] == 200 and served[2] == '%PDF-1.4 ' + name, '%s %r %r %s' % (status, link, served[:1],
                                                                                          body[:300]))
        for number, (what, sent) in enumerate((
                ('a foreign Host', {'Host': 'evil.example'}),
                ('its own forwarded headers', {'Forwarded': 'proto=http;host=evil.example',
                                              'X-Forwarded-Host': 'evil.example', 'X-Forwarded-Proto': 'http',
                                              'X-Forwarded-Port': '80'}))):
            name = 'Foreign host %d %d' % (port, number)
            status, body, link = self.upload_through(send, name, sent)
            # A foreign Host passes the proxy: behind it, only nginx's
            # server_name leads to the server (through the proxy); Apache's
            # own address leads there from the proxy alone, so the mail
            # names the upload by its path.
            wanted = own if self.kind == 'nginx' or what != 'a foreign Host' else '/files/uploads/'
            self.check('through the proxy (%s) a visitor who sends %s names no host of the mailed link'
                       % (headers, what), status == 302 and link and 'evil.example' not in link
                       and link.startswith(wanted), '%s %r %s' % (status, link, body[:300]))
            if what != 'a foreign Host':
                self.check('through the proxy (%s) the link stays the proxy\'s when a visitor sends %s'
                           % (headers, what), link and link.startswith(own), repr(link))

    def held_data_files(self):
        """Where PHP runs as www-data the data files are 644: the second
        account may read them, and so lock them. While it holds the CSV
        file, and then the rate limit's counts, posts sent at once from
        more connections than PHP has workers are each refused with a
        server error on the error page, the form's page still answers, and
        the log names the file; then posts are taken again."""
        if self.as_owner:
            return
        # The counts of the contact page: named after its path.
        page = hashlib.sha256(os.path.realpath(os.path.join(self.sites['site-a'], PAGE)).encode()).hexdigest()[:16]
        counts = os.path.join(self.data_folder('site-a'), 'posts-form1-%s.json.php' % page)
        for name, held in (('the CSV file', self.data_file('site-a')), ('the rate limit\'s counts', counts)):
            holder = process_groups.hold_lock(OTHER, held)
            try:
                def send(number):
                    try:
                        if number == 16:
                            return get(self.port('site-a'), PAGE)[0]
                        return self.send('site-a', 'While held %d' % number)
                    except OSError as error:
                        return (0, {}, repr(error))
                with concurrent.futures.ThreadPoolExecutor(max_workers=17) as pool:
                    sent = list(pool.map(send, range(17)))
                holding = holder.poll() is None
            finally:
                process_groups.end(holder)
            page = sent.pop()
            self.check('while another account holds a lock on %s, 16 posts at once are each refused with a server '
                       'error and the form\'s page answers' % name, holding and page == 200
                       and all(s[0] == 500 and 'could not store what you sent' in s[2] for s in sent),
                       '%r %r %r' % (holding, page, sorted(set((s[0], s[2][:100]) for s in sent))))
            self.check('the log names %s that stayed locked' % name,
                       '%s: it stayed locked for 3 seconds' % held in self.logs(), self.logs()[-800:])
        status, _, body = self.send('site-a', 'After the lock')
        self.check('once the lock is let go, a post is taken', status == 302, '%s %s' % (status, body[:300]))

    def absolute_folder(self):
        """The folder absolut.php names by its full path: the site's root
        where PHP runs as the owner, a folder the host gave the web server's
        user (its group, 2775) where it runs as www-data."""
        site = self.sites['site-a']
        if self.as_owner:
            return site
        folder = os.path.join(site, 'daten')
        if not os.path.isdir(folder):
            os.mkdir(folder)
            give(folder, web_servers.SERVER_USER)
            os.chmod(folder, 0o2775)
        return folder

    def absolute(self):
        """absolut.php names its data file by a full path: the post is kept
        there behind the guard line, the folder keeps its mode, the site is
        still served and the posts answer nothing over HTTP."""
        site = self.sites['site-a']
        folder = self.absolute_folder()
        path = os.path.join(folder, 'posts.csv')
        page = os.path.join(site, 'absolut.php')
        text = text_of(page)
        with open(page, 'w', newline='') as f:
            f.write(text.replace("$csvFile = 'absolut.csv';", "$csvFile = '%s';" % path))
        before = {p: mode_of(p) for p in (site, folder)}
        status, _, body = post(self.port('site-a'), 'absolut.php', [('formid', 'form1'), ('name', 'Absolute Ann'),
                                                                   ('email', 'a@example.com'), ('message', 'full path')])
        kept = path + '.php'
        self.check('a post to a data file named by its full path is kept there, in %s' % os.path.relpath(kept, site),
                   status == 302 and 'Absolute Ann' in text_of(kept) and text_of(kept).startswith(
                       '<?php http_response_code(404); __halt_compiler();\n') and not os.path.exists(path),
                   '%s %s %r' % (status, body[:300], sorted(os.listdir(folder))))
        after = {p: mode_of(p) for p in before}
        self.check('the folders keep their modes (%s)' % ', '.join('%o' % m for m in before.values()), after == before,
                   repr({os.path.relpath(p, self.parent): '%o' % m for p, m in after.items()}))
        status, body = get(self.port('site-a'), PAGE)
        self.check('the site is still served after the post', status == 200 and 'csrf_token' in body,
                   '%s %s' % (status, body[:200]))
        for name in ('posts.csv.php', 'posts.csv'):
            ok, detail = answers_nothing(self.port('site-a'), os.path.relpath(os.path.join(folder, name), site),
                                         ['Absolute Ann'])
            self.check('%s answers nothing of the posts over HTTP' % name, ok, detail)
        self.check('the data file is PHP\'s own, %o' % (0o600 if self.as_owner else 0o644),
                   owner_of(kept) == self.php_user and mode_of(kept) == (0o600 if self.as_owner else 0o644),
                   '%s %o' % (owner_of(kept), mode_of(kept)))

    def hostile(self):
        """A field that holds PHP's own syntax: every data file stays valid
        PHP and answers nothing, under no server a parse error that names
        the server's path."""
        fields = [('formid', 'form1'), ('name', '<?php }'), ('email', 'h@example.com'),
                  ('message', '?><?php echo "RAN" . "PHP"; ?> __halt_compiler(); } <?= "x" ?>')]
        status = [post(self.port('site-a'), page, fields)[0] for page in (PAGE, 'absolut.php')]
        files = [f for f in data_files(self.data_folder('site-a')) + [os.path.join(self.absolute_folder(),
                                                                                  'posts.csv.php')]
                 if f.endswith('.php')]
        linted = [(os.path.relpath(f, self.parent),) + php_lint(f) for f in files]
        self.check('after a hostile field every data file is valid PHP (php -l)', status == [302, 302]
                   and len(files) >= 3 and all(ok for _, ok, _ in linted), repr(status) + repr(linted))
        served = [answers_nothing(self.port('site-a'), os.path.relpath(f, self.sites['site-a']), ['RANPHP', '<?php }'])
                  for f in files if f.startswith(self.sites['site-a'] + '/')]
        self.check('the data files inside the site answer nothing over HTTP, no parse error',
                   all(ok for ok, _ in served), repr(served))

    def uploads(self):
        """hochladen.php stores a PDF in files/uploads: a folder that PHP
        makes (or, where it runs as www-data, that the owner gave the web
        server's group) and no other account writes to; one of PHP's own
        that every account could write to, as earlier versions made it, is
        closed, and the rules and scripts planted there are removed; the
        upload is served as the file it is, never run."""
        site = self.sites['site-a']
        folder = os.path.join(site, 'files', 'uploads')
        if not self.as_owner:
            # As the publish log asks the owner to.
            os.makedirs(folder)
            for path in (os.path.dirname(folder), folder):
                give(path, OWNER)
                os.chmod(path, 0o755)
            web_servers.open_to_server_group(folder, 0o2775)
        pdf = b'%PDF-1.4 <?php echo "RAN" . "PHP"; ?>'

        def upload(round):
            status, _, body = post(self.port('site-a'), 'hochladen.php',
                                   [('formid', 'form1'), ('name', 'Uploader %d' % round), ('email', 'u@example.com'),
                                    ('message', 'a file')], [('attachment', 'report %d.pdf' % round, pdf)])
            stored = [n for n in os.listdir(folder) if n.endswith('report_%d.pdf' % round)] if os.path.isdir(folder) \
                else []
            served = get(self.port('site-a'), 'files/uploads/' + stored[0]) if stored else (0, '')
            return status, body, stored, served

        status, body, stored, served = upload(1)
        self.check('an upload is stored and served as the file it is', status == 302 and len(stored) == 1
                   and served == (200, pdf.decode()), '%s %s %r %r' % (status, body[:300], stored, served))
        wanted = self.php_user if self.as_owner else OWNER
        self.check('the upload folder is %s\'s, %o' % (wanted, 0o755 if self.as_owner else 0o2775),
                   os.path.isdir(folder) and owner_of(folder) == wanted
                   and mode_of(folder) == (0o755 if self.as_owner else 0o2775),
                   '%s %o' % (owner_of(folder), mode_of(folder)) if os.path.isdir(folder) else 'missing')
        outcome = as_other([['write', os.path.join(folder, 'evil.php'), '<?php echo "EVIL";'],
                            ['write', os.path.join(folder, '.htaccess'), 'AddType application/x-httpd-php .pdf\n']])
        self.check('another account can write nothing into the upload folder', outcome == ['EACCES', 'EACCES'],
                   repr(outcome))
        # The upload folder as an earlier version made it: PHP's own, open
        # to every account, which planted rules and a script there. The
        # next post closes it and removes them, also one without a file.
        give(folder, self.php_user)
        for sent in ('without', 'with'):
            os.chmod(folder, 0o777)
            outcome = as_other([['write', os.path.join(folder, 'evil.php'), '<?php echo "EVIL";'],
                                ['write', os.path.join(folder, '.htaccess'),
                                 'AddType application/x-httpd-php .pdf\nAddHandler application/x-httpd-php .pdf\n']])
            if sent == 'with':
                status, body, stored, served = upload(2)
            else:
                status, _, body = self.post_without_file()
            self.check('an upload folder every account could write to is closed (755) and what others planted is '
                       'removed at the next post %s a file' % sent, outcome == ['ok', 'ok'] and status == 302
                       and mode_of(folder) == 0o755 and not os.path.lexists(os.path.join(folder, 'evil.php'))
                       and not os.path.lexists(os.path.join(folder, '.htaccess')),
                       '%r %s %o %r %s' % (outcome, status, mode_of(folder), sorted(os.listdir(folder)), body[:300]))
        self.check('the upload is served as the file it is, not run', served == (200, pdf.decode()), repr(served))
        if not self.as_owner:
            # The owner's folder open to every account takes no upload.
            give(folder, OWNER)
            os.chmod(folder, 0o777)
            status, body, stored, served = upload(3)
            self.check('an upload folder of the owner that every account may write is refused, with a server error',
                       status == 500 and 'could not store what you sent' in body and not stored
                       and 'stores no uploads in %s' % folder in self.logs(), '%s %s' % (status, body[:300]))
            os.chmod(folder, 0o2775)

    def post_without_file(self):
        """A post to the upload form of site A that sends no file."""
        return post(self.port('site-a'), 'hochladen.php', [('formid', 'form1'), ('name', 'No file'),
                                                           ('email', 'n@example.com'), ('message', 'x')])

    def planted(self):
        """Server rules put into the folders the processor keeps posts and
        uploads in: by the PHP of another site that the server runs as
        www-data too, in the layout the publish log advises (the owner's
        form-data and upload folder, the web server's group, 775), and by
        another account where the owner opened form-data to every account
        (777). Apache would then answer the posts as text and run an upload.
        The next post removes them before anything is kept, with or without
        a file, and the log names each; form-data open to every account is
        refused, the visitor told on the error page. Where PHP runs as the
        owner no other user may write to its folders."""
        if self.as_owner:
            return
        site = self.sites['site-a']
        data = os.path.join(site, 'form-data')
        uploads = os.path.join(site, 'files', 'uploads')
        web_servers.open_to_server_group(uploads, 0o2775)
        engine_off = 'php_flag engine off\n'
        planted = [(os.path.join(data, '.htaccess'), engine_off), (os.path.join(data, '.user.ini'), 'engine = Off\n'),
                   (os.path.join(self.data_folder('site-a'), '.htaccess'), engine_off),
                   (os.path.join(self.data_folder('site-a'), '.user.ini'), 'engine = Off\n'),
                   (os.path.join(uploads, '.htaccess'), 'AddHandler application/x-httpd-php .pdf\n')]
        outcome = as_other([['write', path, text] for path, text in planted], web_servers.SERVER_USER)
        secrets = ['Ann of A', 'Chromium Visitor']
        stored = sorted(n for n in os.listdir(uploads) if n.endswith('.pdf'))
        # The visitor's post through the form, then a post without a file
        # to the upload form.
        visitor = 'Planted Visitor'
        address = 'http://127.0.0.1:%d/%s' % (self.port('site-a'), PAGE)
        result, pages = submit_form(address, visitor, 'p@example.com', 'after the rules')
        status, _, body = self.post_without_file()
        left = [os.path.relpath(path, site) for path, _ in planted if os.path.lexists(path)]
        self.check('rules another site\'s PHP put into form-data, its web-server folder and the upload folder are '
                   'removed at the next post', outcome == ['ok'] * len(planted) and result.returncode == 0
                   and len(pages) == 2 and pages[1][1].endswith('/success.html') and status == 302 and not left
                   and visitor in text_of(self.data_file('site-a')),
                   '%r %r %s %r %s' % (outcome, left, status, pages, (result.stdout + result.stderr)[-800:]))
        ok, detail = answers_nothing(self.port('site-a'), os.path.relpath(self.data_file('site-a'), site),
                                     secrets + [visitor])
        self.check('the posts answer nothing over HTTP', ok, detail)
        served = [get(self.port('site-a'), 'files/uploads/' + name) for name in stored]
        self.check('the uploads are served as the files they are, not run', stored and all(
            s == 200 and b.startswith('%PDF-1.4') and 'RANPHP' not in b for s, b in served), repr(served))
        log = self.logs()
        self.check('the PHP log names each rule it removed', all('removed %s, server rules' % path in log
                                                                  for path, _ in planted), log[-1500:])
        # The owner's form-data opened to every account: another account
        # puts rules there.
        os.chmod(data, 0o777)
        outcome = as_other([['write', os.path.join(data, '.htaccess'), engine_off]])
        result, pages = submit_form(address, 'Refused Visitor', 'r@example.com', 'into an open folder')
        self.check('form-data open to every account is refused: the visitor reads on the error page that the post '
                   'could not be kept, the rules are removed', outcome == ['ok'] and len(pages) == 2
                   and 'ERRORPAGE' in pages[1][2] and 'could not store what you sent' in pages[1][2]
                   and not os.path.lexists(os.path.join(data, '.htaccess'))
                   and 'Refused Visitor' not in text_of(self.data_file('site-a')),
                   '%r %r %s' % (outcome, pages, (result.stdout + result.stderr)[-800:]))
        ok, detail = answers_nothing(self.port('site-a'), os.path.relpath(self.data_file('site-a'), site),
                                     secrets + [visitor])
        self.check('the posts kept before answer nothing over HTTP', ok, detail)
        self.check('the PHP log says why the folder is refused', 'keeps no posts in %s: other accounts than www-data '
                   'and its owner may write to it' % data in self.logs(), self.logs()[-1500:])
        os.chmod(data, 0o775)

    def linked_and_swapped(self):
        """Where PHP runs as www-data, the PHP of another site (as www-data
        too) plants rules that pass for the owner's or that would hold the
        posts: a hard link to the owner's member file (660, the web server's
        group, as the README advises) named form-data/.htaccess, with
        `php_flag engine off` written into it; .htaccess and .user.ini of
        form-data and of PHP's folder in it swapped between a file and a link
        to a pipe while 240 posts come from 16 connections at once; a folder
        named .htaccess in the upload folder. Each is removed at the next
        post and named in the log, every post is answered, and the uploads
        answer at their links; a folder of that name PHP cannot remove (the
        owner's) has uploads refused, the log saying why."""
        if self.as_owner:
            return
        site = self.sites['site-a']
        data = os.path.join(site, 'form-data')
        kept = self.data_folder('site-a')
        members = os.path.join(site, 'usersdb.php')
        with open(members, 'w') as f:
            f.write('<?php http_response_code(404); __halt_compiler();\nmember|hash\n')
        give(members, OWNER)
        web_servers.open_to_server_group(members, 0o660)
        rules = os.path.join(data, '.htaccess')
        outcome = as_other([['link', members, rules], ['put', rules, 'php_flag engine off\n']],
                           web_servers.SERVER_USER)
        status, _, body = self.send('site-a', 'Linked Visitor')
        self.check('a hard link to the owner\'s member file, planted as form-data/.htaccess, is removed at the next '
                   'post and named in the log', outcome == ['ok', 'ok'] and status == 302
                   and not os.path.lexists(rules) and 'removed %s, server rules' % rules in self.logs()
                   and 'Linked Visitor' in text_of(self.data_file('site-a')),
                   '%r %s %s %s' % (outcome, status, body[:200], self.logs()[-800:]))
        ok, detail = answers_nothing(port=self.port('site-a'), path=os.path.relpath(self.data_file('site-a'), site),
                                     secrets=['Linked Visitor'])
        self.check('after the link, the posts answer nothing over HTTP', ok, detail)
        os.remove(members)

        swapped = [os.path.join(folder, name) for folder in (data, kept) for name in ('.htaccess', '.user.ini')]
        swapper = process_groups.start(['setpriv', '--reuid=' + web_servers.SERVER_USER,
                                        '--regid=' + web_servers.SERVER_USER, '--clear-groups', sys.executable, '-c',
                                        SWAPPER, json.dumps(swapped), '600'])
        try:
            # Swapping before the posts come.
            end = time.time() + 30
            while not all(os.path.lexists(p) for p in swapped) and time.time() < end and swapper.poll() is None:
                time.sleep(0.01)

            # From 16 addresses, each within the form's 100 posts an hour.
            def send(number):
                return http_post(self.port('site-a'), PAGE, [('formid', 'form1'), ('name', 'Swapped %d' % number),
                                                             ('email', 's@example.com'), ('message', 'x')],
                                 source='127.0.6.%d' % (number % 16 + 1), timeout=30)[0]
            with concurrent.futures.ThreadPoolExecutor(max_workers=16) as pool:
                answers = list(pool.map(send, range(240)))
            swapping = swapper.poll() is None
        finally:
            process_groups.end(swapper)
            # Whatever still waits on a pipe is let go: a writer that
            # closes at once ends its read.
            for path in swapped:
                try:
                    os.close(os.open(path + '.pipe', os.O_WRONLY | os.O_NONBLOCK))
                except OSError:
                    pass
        self.check('240 posts sent at once from 16 connections while rules are swapped with links to a pipe are each '
                   'answered and taken', swapping and answers == [302] * 240,
                   '%r %r' % (swapping, sorted(set(answers))) + ' ' + repr([answers.count(a) for a in set(answers)]))
        status, _, body = http_post(self.port('site-a'), PAGE, [('formid', 'form1'), ('name', 'After the swaps'),
                                                                ('email', 's@example.com'), ('message', 'x')],
                                    source='127.0.6.20')
        left = [p for p in swapped if os.path.lexists(p)]
        self.check('the next post removes what was swapped in', status == 302 and not left,
                   '%s %r %s' % (status, left, body[:300]))
        self.check('the log names the rules it removed from each folder', all(
            'removed %s, server rules' % p in self.logs() for p in swapped), self.logs()[-1500:])
        for path in swapped:
            for leftover in (path + '.pipe', path + '.plain', path + '.link'):
                if os.path.lexists(leftover):
                    os.remove(leftover)

        uploads = os.path.join(site, 'files', 'uploads')
        web_servers.open_to_server_group(uploads, 0o2775)
        planted = os.path.join(uploads, '.htaccess')
        outcome = as_other([['mkdir', planted], ['write', os.path.join(planted, 'rules'), 'x']],
                           web_servers.SERVER_USER)
        send = lambda fields, headers, page, files: http_post(self.port('site-a'), page, fields, files,  # noqa: E731
                                                               headers)
        status, body, link = self.upload_through(send, 'Folder Visitor')
        served = get(self.port('site-a'), urllib.parse.urlparse(link).path.lstrip('/')) if link else (0, '')
        self.check('a folder named .htaccess that another site\'s PHP made in the upload folder is removed at the '
                   'next upload, which answers at its link', outcome == ['ok', 'ok'] and status == 302
                   and not os.path.lexists(planted) and served == (200, '%PDF-1.4 Folder Visitor')
                   and 'removed the folder %s' % planted in self.logs(),
                   '%r %s %r %r %s' % (outcome, status, link, served, body[:300]))
        # One of the owner's, with a file of the owner's: PHP may not
        # remove it.
        os.mkdir(planted)
        with open(os.path.join(planted, 'notes'), 'w') as f:
            f.write('x')
        for path in (planted, os.path.join(planted, 'notes')):
            give(path, OWNER)
        status, body, link = self.upload_through(send, 'Refused Folder Visitor')
        self.check('a folder named .htaccess PHP cannot remove has the upload refused on the error page, the log '
                   'saying why', status == 500 and 'could not store what you sent' in body and link is None
                   and 'keeps nothing in %s: %s is a folder' % (uploads, planted) in self.logs(),
                   '%s %r %s %s' % (status, link, body[:300], self.logs()[-800:]))
        status, _, body = self.post_without_file()
        self.check('a post without a file is still taken', status == 302, '%s %s' % (status, body[:300]))
        shutil.rmtree(planted)

    def full_disk(self):
        """The rate limit's counts of begrenzt.php on site B (5 posts an hour
        from an address) in a data folder on a disk that is full: 8 posts of
        a new visitor, whose count would need more room, are each refused on
        the error page, the log saying why, and the counts stay whole; once
        there is room again the visitor's post is taken and counted. Counts
        that cannot be opened (a folder in their place) refuse the post
        too."""
        folder = self.data_folder('site-b')
        info = pwd.getpwnam(self.php_user)
        mounted = subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=32k,uid=%d,gid=%d,mode=%s' % (
            info.pw_uid, info.pw_gid, '0700' if self.as_owner else '0755'), 'tmpfs', folder],
            capture_output=True, text=True)
        if mounted.returncode != 0:
            self.check('a small disk is mounted for the data folder', False, mounted.stderr)
            return
        try:
            port = self.port('site-b')
            fields = [('formid', 'form1'), ('name', 'On a full disk'), ('email', 'd@example.com'), ('message', 'x')]
            first = http_post(port, 'begrenzt.php', fields, source='127.0.5.1')[0]
            page = hashlib.sha256(os.path.realpath(os.path.join(self.sites['site-b'], 'begrenzt.php')).encode())
            counts = os.path.join(folder, 'posts-form1-%s.json.php' % page.hexdigest()[:16])
            # Counts of other visitors that fill their file's page but for
            # less than one more count.
            guard = '<?php http_response_code(404); __halt_compiler();\n'
            now = int(time.time())
            entries = {}
            text = ''
            for number in range(200):
                key = hashlib.sha256(b'other %d' % number).hexdigest()
                entries[key] = [now, 1]
                candidate = guard + json.dumps(entries, separators=(',', ':'))
                if len(candidate) > 4096:
                    del entries[key]
                    break
                text = candidate
            with open(counts, 'w') as f:
                f.write(text)
            filler = os.path.join(folder, 'filler')
            try:
                with open(filler, 'wb') as f:
                    while True:
                        f.write(b'x' * 4096)
                        f.flush()
            except OSError:
                pass
            answers = [http_post(port, 'begrenzt.php', fields, source='127.0.5.2') for _ in range(8)]
            self.check('on a full disk 8 posts of a visitor whose count cannot be written are each refused on the '
                       'error page, the log saying why', first == 302 and all(
                           a[0] == 500 and 'could not store what you sent' in a[2] for a in answers)
                       and 'could not write the count of the posts to %s' % counts in self.logs(),
                       '%s %r %s' % (first, [(a[0], a[2][:80]) for a in answers], self.logs()[-600:]))
            self.check('the counts stay whole', text_of(counts) == text, text_of(counts)[-200:])
            os.remove(filler)
            taken = http_post(port, 'begrenzt.php', fields, source='127.0.5.2')[0]
            self.check('with room again the visitor\'s post is taken and counted', taken == 302
                       and len(json.loads(text_of(counts)[len(guard):])) == len(entries) + 1,
                       '%s %s' % (taken, text_of(counts)[-200:]))
            os.rename(counts, counts + '.aside')
            os.mkdir(counts)
            answer = http_post(port, 'begrenzt.php', fields, source='127.0.5.3')
            self.check('counts that cannot be opened refuse the post on the error page, the log saying why',
                       answer[0] == 500 and 'could not store what you sent' in answer[2]
                       and 'could not count the posts in %s' % counts in self.logs(),
                       '%s %s %s' % (answer[0], answer[2][:200], self.logs()[-600:]))
        finally:
            result = subprocess.run(['umount', folder], capture_output=True, text=True)
            if result.returncode != 0:
                subprocess.run(['umount', '-l', folder], capture_output=True, text=True)
            self.check('the small disk is unmounted', result.returncode == 0, result.stderr)

    def origins(self):
        """A post names another origin: refused with 403 on the error page,
        nothing kept; the page's own origin passes."""
        port, other = self.port('site-a'), self.port('site-b')
        cases = [('another site', {'Origin': 'http://evil.example'}),
                 ('another port of the same host', {'Origin': 'http://127.0.0.1:%d' % other}),
                 ('a page on another port of the same host', {'Referer': 'http://127.0.0.1:%d/kontakt.php' % other}),
                 ('the same port over another scheme', {'Origin': 'https://127.0.0.1:%d' % port}),
                 ('the default port of the same host', {'Origin': 'http://127.0.0.1'})]
        for name, headers in cases:
            status, _, body = self.send('site-a', 'Foreign', headers)
            self.check('a post from %s is refused with 403' % name, status == 403
                       and 'can only be sent from its own page' in body and 'ERRORPAGE' in body,
                       '%s %s' % (status, body[:300]))
        self.check('nothing of a refused post is kept', 'Foreign' not in text_of(self.data_file('site-a')), '')
        status, _, body = self.send('site-a', 'Own page', {'Origin': 'http://127.0.0.1:%d' % port,
                                                          'Referer': 'http://127.0.0.1:%d/%s' % (port, PAGE)})
        self.check('a post from the page\'s own origin is taken', status == 302
                   and 'Own page' in text_of(self.data_file('site-a')), '%s %s' % (status, body[:300]))
        status, _, body = post(port, PAGE, [('formid', 'form1'), ('name', 'Tokenless')], token=None)
        self.check('a post without the visitor\'s token is refused with 403 on the error page', status == 403
                   and 'This form has expired' in body and 'ERRORPAGE' in body, '%s %s' % (status, body[:300]))


def inside_other_site(kind, php_user, generated, work):
    """The site published into the folder shop of another site (www), with
    a document root of its own, as hosts set up add-on domains: a post to
    the shop makes its data folder beside its root, inside the other site,
    where nothing of the posts is served and no folder is listed."""
    tag = '%s, PHP as %s, a site inside another site' % (kind, php_user)
    www = os.path.join(work, 'inside-' + php_user, 'www')
    os.makedirs(www)
    web_servers.open_above(www)
    shop = os.path.join(www, 'shop')
    shutil.copytree(generated, shop)
    for root, dirs, files in os.walk(www):
        for path in [root] + [os.path.join(root, n) for n in files]:
            give(path, OWNER)
            os.chmod(path, 0o755 if os.path.isdir(path) else 0o644)
    if php_user == web_servers.SERVER_USER:
        # The host lets the web server make folders in the account's root.
        web_servers.open_to_server_group(www, 0o2775)
        folder = os.path.join(shop, 'form-data')
        os.mkdir(folder)
        give(folder, OWNER)
        web_servers.open_to_server_group(folder)
    servers = []
    try:
        servers.append(web_servers.start(kind, shop, os.path.join(work, 'inside-' + php_user, 'server-shop'), {},
                                         php_user=php_user))
        servers.append(web_servers.start(kind, www, os.path.join(work, 'inside-' + php_user, 'server-www'), {},
                                         php_user=php_user))
        shop_port, www_port = servers[0].port, servers[1].port
        status, _, body = post(shop_port, PAGE, [('formid', 'form1'), ('name', 'Shop Visitor'),
                                                 ('email', 's@example.com'), ('message', 'to the shop')])
        outside = os.path.join(www, 'shop-form-data')
        report(status == 302 and os.path.isdir(outside), tag + ': the shop takes the post and keeps it beside its root',
               '%s %s %r' % (status, body[:300], sorted(os.listdir(www))))
        files = data_files(outside) if os.path.isdir(outside) else []
        names = [os.path.relpath(f, www) for f in files]
        # The names the files had before they ended in .php, too.
        names += [n[:-4] for n in names if n.endswith('.php')]
        shown = [answers_nothing(www_port, n, ['Shop Visitor', '127.0.0.1']) for n in names]
        report(len(files) >= 2 and all(ok for ok, _ in shown), tag + ': nothing of the posts is served by the other '
               'site', repr(shown) + repr(names))
        status, body = get(www_port, 'shop-form-data/')
        report('kontakt' not in body and 'posts-' not in body, tag + ': the data folder is not listed',
               '%s %s' % (status, body[:300]))
        linted = [php_lint(f) for f in files]
        report(all(ok for ok, _ in linted), tag + ': the data files are valid PHP', repr(linted))
    finally:
        ended = True
        for server in servers:
            ended = server.end() and ended
        report(ended, tag + ': the servers are ended with their process groups')


def main():
    global MAILS
    generated = sys.argv[1]
    SMTP_PORT[0] = int(sys.argv[2])
    kind = os.environ.get('BRISEL_WEB_SERVER', 'nginx')
    users = [OWNER, web_servers.SERVER_USER] if kind == 'nginx' else [web_servers.SERVER_USER]
    work = tempfile.mkdtemp(prefix='form-posts-')
    controller = None
    try:
        controller, MAILS, _ = start_smtp(SMTP_PORT[0], work)
        for user in users:
            case = Case(kind, user, generated, work)
            try:
                case.run()
            finally:
                report(case.end(), '%s: the servers are ended with their process groups' % case.tag)
            inside_other_site(kind, user, generated, work)
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        if controller is not None:
            controller.stop()
        shutil.rmtree(work, ignore_errors=True)
        # Only this run's own files: runs of other shards and suites use the
        # same home at the same time.
        home = pwd.getpwnam(OTHER).pw_dir
        own = '-%d' % os.getpid()
        for name in os.listdir(home):
            if name.startswith(('taken-', 'trap-')) and (name.endswith(own) or (own + '-') in name):
                path = os.path.join(home, name)
                try:
                    shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
                except FileNotFoundError:
                    pass
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
