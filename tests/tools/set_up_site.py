#!/usr/bin/python3
"""The set-ups the README and the publish log give, followed word for word,
on the site of SetUpAsWrittenHostingTest.cpp (melden.php mailing an
upload's link, kontakt.php keeping posts, signup.php with e-mail
verification, recover.php, login.php, on the flat file ./usersdb.php), on
the web server of BRISEL_WEB_SERVER (tests/tools/web_servers.py), PHP as
www-data, all on loopback. The site is the FTP account's (briselftp), and
every folder the publish log names is made by that account as the log
says: the site's data folder beside its root folder (`www-form-data`), the
upload folder and member-data, each with the web server's group (the
host's part, done as root) and mode 1775, and the member file in
member-data with the first line the README gives, mode 660.

    set_up_site.py links SITE SMTP_PORT STRAIGHT_PORT PROXY_PORT

Every link mailed is followed as it stands (its scheme, host and port),
and leads to its page: an upload's (to the owner), a sign-up's activation
and a recovery's reset, for the site at SITE's root (a new project's
example address) and for the ones in its folders straight/ (published as
http://127.0.0.1:STRAIGHT_PORT/straight/) and proxied/ (published as
https://127.0.0.1:PROXY_PORT/proxied/). Where the server cannot tell an
address that leads to it, the mail gives no link and says why, and the
server's log names the page: straight to Apache on a port of its own (and
for requests whose Host names no port and another host than the server's
address: evil.example, [::1], ip6-localhost, localhost); behind
the TLS proxy (nginx) in front of nginx on a Unix socket as the README sets
it up (`server_name _`) and of Apache on a network of its own at an
address of its own. Behind the proxy in front of nginx named as the
visitors reach it, and of Apache at the address visitors reach the proxy
at, the links lead through the proxy.

    set_up_site.py folders SITE SMTP_PORT

The folders made as the publish log says keep a post (in
www-form-data/web-server), an upload and a sign-up, and let a member the
owner added by hand log in, straight and through the TLS proxy; an empty
file "clear" the owner puts into www-form-data has the next post remove
the posts kept, once. nginx's socket, in the folder the README has root
make, is opened by the proxy's account alone. The PHP of another site (as
www-data) can move the owner's member file neither into the rules of the
data folder, the upload folder or member-data nor anywhere else; where the
folders are 775 (as earlier texts had them) it can, and the member file
it moved into form-data/.htaccess or member-data/.htaccess with
`php_flag engine off` (putting a copy back), or linked there, is removed
at the next post or member page, and neither the posts nor the members
are served. With the server rules files of the owner's own that the
publish log's note (the file BRISEL_FOLDER_NOTE) has the owner create in
each folder, and form-data inside the site, another site's PHP links the
member file under every rules name in every folder the server writes and
writes rules into it: the owner's names are refused, and neither the
member file, nor the posts, nor PHP's files beside the member file are
served, straight and through the proxy; it then puts a link to the member
file in the place of each file PHP writes in place beside it, and
sign-ups and logins at once keep every member.

One line per check, "OK\tname" or "FAIL\tname\tdetail", and "DONE" at the
end. The mails go through a sendmail_path that hands them to the SMTP sink
on SMTP_PORT, which also takes the upload's mail straight.
"""
import concurrent.futures
import email
import email.policy
import grp
import http.client
import os
import pwd
import re
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.parse
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402
import web_servers  # noqa: E402
from form_posts_site import OTHER, OWNER, PROXY_USER, as_other, mode_of, owner_of, start_tls_proxy, text_of  # noqa: E402
from member_mails_site import NO_LINK, RELAY, body_of  # noqa: E402
from processor_site import multipart, report, start_smtp, RESULTS  # noqa: E402

MAILS = []
GUARD = '<?php http_response_code(404); __halt_compiler();'
# What the upload's mail says where it names the files by their paths.
UNLINKED = "(Named by their paths on the site, not linked: the server cannot tell the site's address."
# The members a recovery is asked for, one per request (a recovery mails a
# member at most once in five minutes).
RECOVERING = ['rita%d' % n for n in range(40)]
# How many requests a check sends at once.
AT_ONCE = 8
# Host headers naming no port that a stranger sends: another name, an
# address that is not the server's, and the names of the reader's own
# machine.
HOSTILE = ['evil.example', '[::1]', 'ip6-localhost', 'localhost']
# The publish log's note on each folder the web server must write to
# (BRISEL_FOLDER_NOTE names the file that holds it).
NOTE = ''


def rules_of_note(note):
    """The server rules files the note has the owner create in each folder
    it names, as {name: text}: for a folder nothing is opened in by its
    link, and for an upload folder."""
    closed, opened = {}, {}
    if re.search(r"an empty '\.user\.ini'", note):
        closed['.user.ini'] = opened['.user.ini'] = ''
    found = re.search(r"an '\.htaccess' that holds the single line '([^']*)'", note)
    if found:
        closed['.htaccess'] = found.group(1) + '\n'
        if 'or is empty in a folder whose files visitors open by their links' in note:
            opened['.htaccess'] = ''
    return closed, opened


def at_once(send, items):
    """send(item) for every item, all at once from as many connections:
    their answers, in order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(items)) as pool:
        return list(pool.map(send, items))


# ---- Requests ------------------------------------------------------------------

class Door:
    """A way in to the site: straight to the server on port, or through the
    TLS proxy on port (secure), from the loopback address source."""

    def __init__(self, port, secure=False, source=None):
        self.port = port
        self.secure = secure
        self.source = (source, 0) if source else None

    def request(self, method, target, headers=None, body=None, host='127.0.0.1', port=None):
        """(status, headers as a list, body); status 0 when no answer came."""
        port = port or self.port
        if self.secure:
            # The proxy's certificate is the test's own.
            context = ssl.create_default_context()
            context.check_hostname = False
            context.verify_mode = ssl.CERT_NONE
            connection = http.client.HTTPSConnection(host, port, timeout=60, context=context,
                                                     source_address=self.source)
        else:
            connection = http.client.HTTPConnection(host, port, timeout=60, source_address=self.source)
        try:
            connection.request(method, target, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.getheaders(), response.read().decode('utf-8', 'replace')
        except (OSError, http.client.HTTPException) as error:
            return 0, [], repr(error)
        finally:
            connection.close()

    def post(self, page, fields, files=(), named=None):
        """Opens page as a visitor and posts fields (and files, as
        processor_site.multipart takes them) with its token and session
        cookie (named: the Host header both requests send, else the one of
        the address): the post's status and body."""
        given = {'Host': named} if named else {}
        status, answer, body = self.request('GET', page, dict(given))
        cookies = '; '.join(v.split(';', 1)[0] for k, v in answer if k.lower() == 'set-cookie')
        found = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        if status != 200 or not found or not cookies:
            # The page gave no form to post: what it answered, for the
            # check's message.
            return status, 'the page before the post: %s, %s, %s' % (
                status, 'a token' if found else 'no token', 'a cookie' if cookies else 'no cookie') + ' ' + body
        boundary = uuid.uuid4().hex
        data = multipart(boundary, list(fields) + [('csrf_token', found.group(1))], files)
        status, _, body = self.request('POST', page, dict(given, **{
            'Content-Type': 'multipart/form-data; boundary=' + boundary, 'Cookie': cookies}), data)
        return status, body


def follow(link):
    """The link followed as it stands: (status, body)."""
    parts = urllib.parse.urlsplit(link or '')
    if parts.scheme not in ('http', 'https') or not parts.hostname:
        return 0, 'no link: %r' % link
    door = Door(parts.port or (443 if parts.scheme == 'https' else 80), parts.scheme == 'https')
    status, _, body = door.request('GET', parts.path + ('?' + parts.query if parts.query else ''),
                                   host=parts.hostname)
    return status, body


def mail_for(needle, seconds=20):
    """The first mail the sink received that holds needle (in its headers
    or text), waiting for it at most seconds."""
    end = time.time() + seconds
    while time.time() < end:
        for message in list(MAILS):
            if needle in message['data'] or needle in ' '.join(message['to']):
                return message
        time.sleep(0.1)
    return None


def as_owner(*command, text=None):
    """Runs command as the FTP account, as the owner works over FTP (text:
    what it reads)."""
    done = subprocess.run(list(command), user=OWNER, group=OWNER, extra_groups=[], cwd='/', capture_output=True,
                          text=True, timeout=60, input=text)
    if done.returncode != 0:
        raise RuntimeError('%r as %s: %s' % (command, OWNER, done.stderr))


def owner_folder(path, mode):
    """A folder the publish log has the owner make for the web server:
    made by the FTP account, given the web server's group (the host's part)
    and then mode by the account."""
    as_owner('mkdir', '-p', path)
    os.chown(path, -1, grp.getgrnam(web_servers.SERVER_USER).gr_gid)
    as_owner('chmod', mode, path)


def owner_rules(folder, rules):
    """The server rules files the publish log's note has the owner create
    in folder, as files of the FTP account's that the web server may not
    write (644)."""
    for name, text in rules.items():
        path = os.path.join(folder, name)
        as_owner('sh', '-c', 'printf "%s" "$1" > "$2" && chmod 644 "$2"', 'sh', text, path)


def owner_member_file(path, lines=()):
    """The member file the README has the owner make in member-data: the
    single first line it gives, the web server's group, mode 660; lines: the
    members the owner adds by hand at its end."""
    as_owner('sh', '-c', 'printf "%s\\n" "$1" > "$2"' + ''.join(' && printf "%%s\\r\\n" "${%d}" >> "$2"' % (n + 3)
                                                                for n in range(len(lines))),
             'sh', GUARD, path, *lines)
    os.chown(path, -1, grp.getgrnam(web_servers.SERVER_USER).gr_gid)
    as_owner('chmod', '660', path)


def restore_member_file(path, text):
    """The owner uploads the member file anew (text), the web server's
    group, mode 660, as the README has it."""
    as_owner('rm', '-f', path)
    as_owner('sh', '-c', 'cat > "$1"', 'sh', path, text=text)
    os.chown(path, -1, grp.getgrnam(web_servers.SERVER_USER).gr_gid)
    as_owner('chmod', '660', path)


def connects(account, path):
    """Whether account may open the Unix socket at path: "ok" or the
    error's name."""
    info = pwd.getpwnam(account)
    probe = ('import errno, socket, sys\ns = socket.socket(socket.AF_UNIX)\ntry:\n    s.connect(sys.argv[1])\n'
             '    print("ok")\nexcept OSError as e:\n    print(errno.errorcode.get(e.errno, e.errno))\n')
    done = subprocess.run([sys.executable, '-c', probe, path], user=info.pw_uid, group=info.pw_gid, extra_groups=[],
                          cwd='/', capture_output=True, text=True, timeout=30)
    return done.stdout.strip() or done.stderr


def member_line(name, password='secret'):
    hashed = subprocess.run(['php', '-r', 'echo password_hash($argv[1], PASSWORD_DEFAULT);', password],
                            capture_output=True, text=True, check=True).stdout
    return '%s|%s|%s@example.com|%s|1|NA' % (name, hashed, name, name.capitalize())


class Site:
    """The FTP account's site: its root folder www in the account's folder,
    the folders the publish log names made as it says (sticky: 1775, else
    775, as earlier texts said), the sites in folders of its root too."""

    def __init__(self, generated, work, sticky=True, members=(), outside=True):
        self.home = os.path.join(work, 'home')
        self.root = os.path.join(self.home, 'www')
        os.makedirs(self.home)
        web_servers.open_above(self.home)
        shutil.copytree(generated, self.root)
        for top, dirs, files in os.walk(self.home):
            os.chown(top, pwd.getpwnam(OWNER).pw_uid, pwd.getpwnam(OWNER).pw_gid)
            os.chmod(top, 0o755)
            for name in files:
                os.chown(os.path.join(top, name), pwd.getpwnam(OWNER).pw_uid, pwd.getpwnam(OWNER).pw_gid)
                os.chmod(os.path.join(top, name), 0o644)
        mode = '1775' if sticky else '775'
        # The site's data folder beside its root, or else form-data beside
        # the pages.
        self.data = os.path.join(self.home, 'www-form-data') if outside else os.path.join(self.root, 'form-data')
        # The rules files of the owner's own that the note names (none as
        # earlier texts had the folders made).
        closed, opened = rules_of_note(NOTE) if sticky else ({}, {})
        owner_folder(self.data, mode)
        owner_rules(self.data, closed)
        self.sites = [''] + [name + '/' for name in ('straight', 'proxied') if os.path.isdir(os.path.join(self.root, name))]
        for prefix in self.sites:
            owner_folder(os.path.join(self.root, prefix, 'files', 'uploads'), mode)
            owner_rules(os.path.join(self.root, prefix, 'files', 'uploads'), opened)
            owner_folder(os.path.join(self.root, prefix, 'member-data'), mode)
            owner_rules(os.path.join(self.root, prefix, 'member-data'), closed)
            owner_member_file(self.member_file(prefix), members)

    def member_file(self, prefix=''):
        return os.path.join(self.root, prefix, 'member-data', 'usersdb.php')


def php_settings(work, smtp_port):
    relay = os.path.join(work, 'relay.py')
    with open(relay, 'w') as f:
        f.write(RELAY)
    os.chmod(relay, 0o755)
    sessions = os.path.join(work, 'sessions')
    os.makedirs(sessions, exist_ok=True)
    os.chmod(sessions, 0o777)
    return {'sendmail_path': '/usr/bin/python3 %s %d' % (relay, smtp_port), 'session.save_path': sessions,
            'display_errors': '0'}


def readme_socket_folder(path):
    """The folder of nginx's socket as the README has root make it:
    `install -d -o root -g PROXYGROUP -m 710 FOLDER`, PROXYGROUP the group
    of the proxy's account."""
    group = grp.getgrgid(pwd.getpwnam(PROXY_USER).pw_gid).gr_name
    subprocess.run(['install', '-d', '-o', 'root', '-g', group, '-m', '710', path], check=True)
    web_servers.open_above(path)
    return os.path.join(path, 'http.sock')


class Case:
    def __init__(self, kind, work, smtp_port):
        self.kind = kind
        self.work = work
        self.smtp_port = smtp_port
        self.servers = []
        self.proxies = []
        self.tag = kind
        self.users = ('mia%d' % n for n in range(1000))
        self.recovering = iter(RECOVERING)
        self.visitors = ('Visitor %d' % n for n in range(1000))

    def check(self, name, ok, detail=''):
        report(bool(ok), '%s: %s' % (self.tag, name), detail)

    def start(self, name, site, ini, **options):
        server = web_servers.start(self.kind, site, os.path.join(self.work, name), ini, **options)
        self.servers.append(server)
        return server

    def proxy(self, name, backend, ports=None):
        process, ports = start_tls_proxy(os.path.join(self.work, name), backend.socket, ports)
        self.proxies.append(process)
        return ports

    def end(self):
        ended = True
        for process in reversed(self.proxies):
            ended = process_groups.end(process) and ended
        for server in reversed(self.servers):
            ended = server.end() and ended
        return ended

    def log_check(self, server):
        text = server.log_text()
        self.check('the server logs no PHP warning', not re.search(r'PHP (Warning|Notice|Deprecated|Fatal|Parse)',
                                                                  text), text[-1500:])

    # ---- The mails of a site ------------------------------------------------------

    def mails(self, label, door, server, prefix, base):
        """An upload's, a sign-up's and a recovery's mail of the site in
        prefix, asked for through door: each link starts with base and leads
        to its page, followed as it stands; base None: the server cannot
        tell an address that leads to it, and each mail gives no link, says
        why, and the log names the page."""
        # Uploads from several visitors at once.
        visitors = [next(self.visitors) for _ in range(AT_ONCE)]
        answers = at_once(lambda visitor: door.post('/%smelden.php' % prefix, [
            ('formid', 'form1'), ('name', visitor), ('email', 'u@example.com'), ('message', 'a file')],
            [('attachment', 'report.pdf', b'%PDF-1.4 ' + visitor.encode())]), visitors)
        what = 'the upload\'s mails of %s (%d sent at once)' % (label, AT_ONCE)
        wrong = []
        for visitor, (status, body) in zip(visitors, answers):
            message = mail_for('Name : ' + visitor)
            text = message['data'] if message else ''
            found = re.search(r'report\.pdf:\s+(\S+)', text)
            value = found.group(1) if found else None
            if base is None:
                ok = (status == 302 and value and value.startswith('/%sfiles/uploads/' % prefix)
                      and UNLINKED in ' '.join(text.split()) and 'http' not in text.split('uploaded:', 1)[-1])
            else:
                ok = (status == 302 and value and value.startswith(base + 'files/uploads/')
                      and follow(value) == (200, '%PDF-1.4 ' + visitor))
            if not ok:
                wrong.append('%s %r %s %s' % (status, value, body[:200], text[-600:]))
        if base is None:
            self.check(what + ' name each file by its path on the site, not by a link, and say why', not wrong,
                       '\n'.join(wrong[:2]))
            self.check(what + ': the log names the page and tells the owner to give the site\'s address',
                       '%smelden.php: the link of each uploaded file is left out of the mail, since the server '
                       'cannot tell an address of the site' % prefix in server.log_text(), server.log_text()[-1200:])
        else:
            self.check(what + ' link each file at %s..., and each link followed as it stands serves it' % base,
                       not wrong, '\n'.join(wrong[:2]))
        for kind, page, work in (('activation', 'signup.php', 'succesfully activated'),
                                 ('reset', 'recover.php', 'resetpasswordform')):
            if kind == 'activation':
                user = next(self.users)
                fields = [('form_name', 'signupform'), ('fullname', 'Mia'), ('username', user), ('password', 'pass_1'),
                          ('confirmpassword', 'pass_1'), ('email', user + '@example.com')]
            else:
                user = next(self.recovering)
                fields = [('form_name', 'forgotpasswordform'), ('email', user + '@example.com')]
            status, body = door.post('/' + prefix + page, fields)
            message = mail_for(user + '@example.com')
            text = body_of(message) if message else ''
            found = re.search(r'(\S+/%s\?\S+)' % re.escape(page), text)
            link = found.group(1) if found else None
            what = 'the %s mail of %s' % (kind, label)
            if base is None:
                self.check(what + ' gives no link and asks the member to turn to the site\'s owner',
                           status == 302 and message and link is None and 'http' not in text and NO_LINK in text,
                           '%s %s %s' % (status, text[-600:] or body[:300], server.log_text()[-1500:]))
                told = {'activation': 'the activation link', 'reset': 'the link to set a new password'}[kind]
                self.check(what + ': the log names the page and tells the owner to give the site\'s address',
                           '%s%s: %s is left out of the mail' % (prefix, page, told) in server.log_text(),
                           server.log_text()[-1200:])
            else:
                answer = follow(link)
                self.check(what + ' links its page at %s, and the link followed as it stands leads there' % base,
                           status == 302 and link and link.startswith(base + page + '?')
                           and answer[0] == 200 and work in answer[1],
                           '%s %r %r %s' % (status, link, answer[:1] + (answer[1][:300],), text[-600:]))

    def hostile_mails(self, label, door, server, leave_out):
        """An upload's, a sign-up's and a recovery's mail asked for with
        each of the HOSTILE Host headers, all sent at once through door:
        each mail gives no link and says why (the log naming the page), or
        (unless leave_out) a link that, followed as it stands, leads to its
        page; none leads to another port or host."""
        jobs = []
        for host in HOSTILE:
            jobs += [('upload', host, next(self.visitors)), ('activation', host, next(self.users)),
                     ('reset', host, next(self.recovering))]

        def send(job):
            kind, host, who = job
            if kind == 'upload':
                return door.post('/melden.php', [('formid', 'form1'), ('name', who), ('email', 'u@example.com'),
                                                 ('message', 'a file')],
                                 [('attachment', 'report.pdf', b'%PDF-1.4 ' + who.encode())], named=host)
            if kind == 'activation':
                return door.post('/signup.php', [('form_name', 'signupform'), ('fullname', 'Mia'), ('username', who),
                                                 ('password', 'pass_1'), ('confirmpassword', 'pass_1'),
                                                 ('email', who + '@example.com')], named=host)
            return door.post('/recover.php', [('form_name', 'forgotpasswordform'), ('email', who + '@example.com')],
                             named=host)

        answers = at_once(send, jobs)
        wrong = []
        for (kind, host, who), (status, body) in zip(jobs, answers):
            if kind == 'upload':
                message = mail_for('Name : ' + who)
                text = message['data'] if message else ''
                found = re.search(r'report\.pdf:\s+(\S+)', text)
                value = found.group(1) if found else ''
                if value.startswith('/files/uploads/'):
                    ok = UNLINKED in ' '.join(text.split()) and 'http' not in text.split('uploaded:', 1)[-1]
                else:
                    ok = not leave_out and follow(value) == (200, '%PDF-1.4 ' + who)
            else:
                page, work = {'activation': ('signup.php', 'succesfully activated'),
                              'reset': ('recover.php', 'resetpasswordform')}[kind]
                message = mail_for(who + '@example.com')
                text = body_of(message) if message else ''
                found = re.search(r'(\S+/%s\?\S+)' % re.escape(page), text)
                if found is None:
                    ok = message is not None and 'http' not in text and NO_LINK in text
                else:
                    answer = follow(found.group(1))
                    ok = not leave_out and answer[0] == 200 and work in answer[1]
            if status != 302 or not ok:
                wrong.append('%s with Host %s: %s %s %s' % (kind, host, status, body[:200], text[-500:]))
        self.check('%s: the mails asked for with Host headers naming no port (%s; %d sent at once) %s'
                   % (label, ', '.join(HOSTILE), len(jobs),
                      'give no link and say why' if leave_out else 'give no link or one that leads to its page'),
                   not wrong, '\n'.join(wrong[:3]) + server.log_text()[-800:])
        if leave_out:
            log = server.log_text()
            told = [what for what in ('melden.php: the link of each uploaded file', 'signup.php: the activation link',
                                      'recover.php: the link to set a new password')
                    if what + ' is left out of the mail' not in log]
            self.check('%s: the log names each page whose mail left its link out' % label, not told,
                       repr(told) + log[-1200:])

    # ---- links ----------------------------------------------------------------------

    def links(self, generated, straight_port, proxy_port):
        site = Site(generated, self.work, members=[member_line(n) for n in RECOVERING])
        ini = php_settings(self.work, self.smtp_port)
        nginx = self.kind == 'nginx'

        self.tag = '%s (straight, on a port of its own)' % self.kind
        server = self.start('straight', site.root, ini, port=straight_port)
        door = Door(straight_port)
        # nginx names the port the connection came in on; Apache the one
        # the request names, which leaves the site's port unknown.
        self.mails('the site without an address', door, server, '',
                   'http://127.0.0.1:%d/' % straight_port if nginx else None)
        self.mails('the site with its address', door, server, 'straight/', 'http://127.0.0.1:%d/straight/' % straight_port)
        # A Host that names no port tells Apache's pages nothing of where
        # the site answers.
        self.hostile_mails('the site without an address', Door(straight_port, source='127.0.0.21'), server, not nginx)
        self.log_check(server)

        if nginx:
            # As the README sets it up: nginx on a Unix socket in a folder
            # only the proxy's account may enter, first answering every
            # name (server_name _), then named as visitors reach the site.
            self.tag = 'nginx on a Unix socket behind a TLS proxy, server_name _'
            unnamed = self.start('unnamed', site.root, ini,
                                 listen_socket=readme_socket_folder(os.path.join(self.work, 'unnamed-socket')),
                                 server_name='_')
            for number, port in enumerate(self.proxy('unnamed-proxy', unnamed)):
                self.mails('the site without an address through the proxy\'s port %d' % (number + 1), Door(port, True),
                           unnamed, '', None)
            self.log_check(unnamed)
            self.tag = 'nginx on a Unix socket behind a TLS proxy, server_name 127.0.0.1'
            named = self.start('named', site.root, ini,
                               listen_socket=readme_socket_folder(os.path.join(self.work, 'named-socket')))
            ports = self.proxy('named-proxy', named, (proxy_port, None))
        else:
            # On a network of its own, at an address of its own there: the
            # server's address leads to it from the proxy alone.
            self.tag = '%s behind a TLS proxy, on a network of its own at 127.0.0.7' % self.kind
            apart = self.start('apart', site.root, ini, proxy_user=PROXY_USER, reach=(self.smtp_port,),
                               address='127.0.0.7')
            for number, port in enumerate(self.proxy('apart-proxy', apart)):
                self.mails('the site without an address through the proxy\'s port %d' % (number + 1), Door(port, True),
                           apart, '', None)
            self.log_check(apart)
            # At the address visitors reach the proxy at.
            self.tag = '%s behind a TLS proxy, on a network of its own at 127.0.0.1' % self.kind
            named = self.start('named', site.root, ini, proxy_user=PROXY_USER, reach=(self.smtp_port,))
            ports = self.proxy('named-proxy', named, (proxy_port, None))
        for number, port in enumerate(ports):
            self.mails('the site without an address through the proxy\'s port %d' % (number + 1), Door(port, True),
                       named, '', 'https://127.0.0.1:%d/' % port)
        self.mails('the site with its address through the proxy', Door(proxy_port, True), named, 'proxied/',
                   'https://127.0.0.1:%d/proxied/' % proxy_port)
        self.hostile_mails('the site without an address through the proxy', Door(proxy_port, True, '127.0.0.22'),
                           named, False)
        self.log_check(named)

    # ---- folders --------------------------------------------------------------------

    def folders(self, generated):
        ini = php_settings(self.work, self.smtp_port)
        os.makedirs(os.path.join(self.work, 'sticky'))
        site = Site(generated, os.path.join(self.work, 'sticky'), members=[member_line('bob')])
        self.tag = '%s (folders 1775 as the publish log says)' % self.kind
        server = self.start('straight', site.root, ini)
        door = Door(server.port)
        self.site_works('straight', door, site, server)
        self.clear(door, site, server)
        self.no_move(site)
        self.site_works('straight, after the moves were tried', door, site, server)
        self.log_check(server)

        self.tag = '%s behind a TLS proxy (folders 1775)' % self.kind
        if self.kind == 'nginx':
            behind = self.start('behind', site.root, ini,
                                listen_socket=readme_socket_folder(os.path.join(self.work, 'socket')))
            outcome = [connects(account, behind.socket) for account in (OTHER, 'www-data', PROXY_USER)]
            self.check('the socket in the folder the README has root make (nginx makes the socket itself %o) is '
                       'open to no other account, nor to the PHP of other sites, but to the proxy\'s account'
                       % (mode_of(behind.socket) & 0o777), outcome == ['EACCES', 'EACCES', 'ok'], repr(outcome))
        else:
            behind = self.start('behind', site.root, ini, proxy_user=PROXY_USER, reach=(self.smtp_port,))
            outcome = [connects(account, behind.socket) for account in (OTHER, 'www-data', PROXY_USER)]
            self.check('the server on a network of its own is reached through the proxy\'s socket alone',
                       outcome == ['EACCES', 'EACCES', 'ok'], repr(outcome))
        ports = self.proxy('proxy', behind)
        self.site_works('through the proxy', Door(ports[0], True), site, behind)
        self.log_check(behind)

        # The same with the data folder inside the site (form-data), where
        # the site's own cannot be made: another site's PHP links the
        # member file under every rules name in every folder the server
        # writes, straight and behind the proxy.
        os.makedirs(os.path.join(self.work, 'inside'))
        site = Site(generated, os.path.join(self.work, 'inside'), members=[member_line('bob')], outside=False)
        self.tag = '%s (folders 1775, form-data inside the site)' % self.kind
        server = self.start('inside', site.root, ini)
        self.planted_links('straight', Door(server.port), site, server)
        self.log_check(server)
        self.tag = '%s behind a TLS proxy (folders 1775, form-data inside the site)' % self.kind
        if self.kind == 'nginx':
            behind = self.start('inside-behind', site.root, ini,
                                listen_socket=readme_socket_folder(os.path.join(self.work, 'inside-socket')))
        else:
            behind = self.start('inside-behind', site.root, ini, proxy_user=PROXY_USER, reach=(self.smtp_port,))
        ports = self.proxy('inside-proxy', behind)
        self.planted_links('through the proxy', Door(ports[0], True), site, behind)
        self.log_check(behind)

        # The folders as earlier texts had them made, 775.
        os.makedirs(os.path.join(self.work, 'open'))
        site = Site(generated, os.path.join(self.work, 'open'), sticky=False, members=[member_line('bob')],
                    outside=False)
        self.tag = '%s (folders 775, as earlier texts said)' % self.kind
        server = self.start('open', site.root, ini)
        self.moved_rules(Door(server.port), site, server)
        self.log_check(server)

    def site_works(self, label, door, site, server):
        """A post kept in the site's data folder, an upload stored, a
        sign-up kept in the member file, which stays the owner's, and the
        member the owner added by hand logs in."""
        visitor = next(self.visitors)
        status, body = door.post('/kontakt.php', [('formid', 'form1'), ('name', visitor), ('email', 'v@example.com'),
                                                  ('message', 'hello')])
        kept = os.path.join(site.data, 'web-server', 'kontakt.csv.php')
        self.check('%s: a post is taken and kept in www-form-data/web-server, a folder of %s\'s own (755) inside '
                   'the one the owner made' % (label, web_servers.SERVER_USER),
                   status == 302 and visitor in text_of(kept) and owner_of(os.path.dirname(kept)) == 'www-data'
                   and mode_of(os.path.dirname(kept)) == 0o755,
                   '%s %s %s' % (status, body[:300], server.log_text()[-1200:]))
        pdf = b'%PDF-1.4 ' + visitor.encode()
        status, body = door.post('/melden.php', [('formid', 'form1'), ('name', visitor), ('email', 'u@example.com'),
                                                 ('message', 'a file')], [('attachment', 'report.pdf', pdf)])
        uploads = os.path.join(site.root, 'files', 'uploads')
        stored = [n for n in os.listdir(uploads) if n.endswith('_report.pdf')
                  and open(os.path.join(uploads, n), 'rb').read() == pdf]
        self.check('%s: an upload is stored in the upload folder the owner made' % label,
                   status == 302 and len(stored) == 1, '%s %s %s' % (status, body[:300], server.log_text()[-800:]))
        user = next(self.users)
        status, body = door.post('/signup.php', [('form_name', 'signupform'), ('fullname', 'Mia'), ('username', user),
                                                 ('password', 'pass_1'), ('confirmpassword', 'pass_1'),
                                                 ('email', user + '@example.com')])
        file = site.member_file()
        self.check('%s: a sign-up is kept in the owner\'s member file, which stays the owner\'s (660)' % label,
                   status == 302 and '\n%s|' % user in text_of(file) and owner_of(file) == OWNER
                   and mode_of(file) == 0o660, '%s %s %s' % (status, body[:300], server.log_text()[-800:]))
        status, body = door.post('/login.php', [('form_name', 'loginform'), ('username', 'bob'),
                                                ('password', 'secret')])
        self.check('%s: the member the owner added by hand logs in' % label, status == 302,
                   '%s %s %s' % (status, body[:300], server.log_text()[-800:]))

    def clear(self, door, site, server):
        """The owner's empty file "clear" in www-form-data: the next post
        removes the posts kept there; the file stays (PHP may not remove a
        file of the owner's from a folder with the sticky bit), and asks
        nothing more."""
        request = os.path.join(site.data, 'clear')
        as_owner('touch', request)
        kept = os.path.join(site.data, 'web-server', 'kontakt.csv.php')
        before = text_of(kept)
        names = ['After clear %d' % n for n in range(AT_ONCE)]
        answers = at_once(lambda name: door.post('/kontakt.php', [('formid', 'form1'), ('name', name),
                                                                  ('email', 'v@example.com'), ('message', 'x')]),
                          names)
        after = text_of(kept)
        done = server.log_text().count('removed what it kept in %s' % os.path.join(site.data, 'web-server'))
        self.check('the owner\'s "clear" in www-form-data has the next posts, %d sent at once, remove the posts kept '
                   'before, once: each of them is kept' % AT_ONCE,
                   [a[0] for a in answers] == [302] * AT_ONCE and 'Visitor' in before and 'Visitor' not in after
                   and all(name in after for name in names) and done == 1,
                   '%r %r %r %d %s' % ([a[0] for a in answers], before[-200:], after, done, server.log_text()[-800:]))
        status, _ = door.post('/kontakt.php', [('formid', 'form1'), ('name', 'Later'), ('email', 'v@example.com'),
                                               ('message', 'x')])
        after = text_of(kept)
        self.check('"clear" stays the owner\'s to remove, the log says so, and it asks nothing more',
                   status == 302 and os.path.exists(request) and all(name in after for name in names) and 'Later' in after
                   and 'may not remove that file from its folder' in server.log_text(),
                   '%r %s' % (after, server.log_text()[-800:]))
        as_owner('rm', '-f', request)

    def no_move(self, site):
        """The PHP of another site, as www-data, may write the member file
        (the web server must) but move it nowhere: not into the rules of the
        data folder, the upload folder or member-data, nor out of its
        folder."""
        file = site.member_file()
        targets = [os.path.join(site.data, '.htaccess'), os.path.join(site.root, 'files', 'uploads', '.htaccess'),
                   os.path.join(site.root, 'member-data', '.htaccess'), os.path.join(site.data, 'usersdb.php')]
        outcome = as_other([['rename', file, target] for target in targets], 'www-data')
        self.check('another site\'s PHP (as www-data) can move the owner\'s member file neither into rules nor out '
                   'of its folder', outcome == ['EPERM'] * len(targets) and owner_of(file) == OWNER,
                   repr(outcome))

    def planted_links(self, label, door, site, server):
        """The PHP of another site (as www-data) links the owner's member
        file under the name of every server rules file (.htaccess,
        .user.ini) in every folder the server writes (the ones the owner
        made as the publish log says and the ones PHP made in them) and
        writes rules into it that switch PHP off, the members after them as
        comments: in the owner's folders the names are taken by the owner's
        own files, which it can neither replace nor write. Then, with pages
        asked for at once, neither the member file, nor the posts, nor what
        PHP keeps beside the member file is served, and the log tells the
        owner of each link it removed. It then replaces each file PHP keeps
        beside the member file with a link to it: sign-ups and logins sent
        at once keep every member, and the log says so."""
        file = site.member_file()
        members = text_of(file)
        # Posts, a sign-up and failed logins first, so that PHP's folders
        # and their files are there.
        for n in range(3):
            door.post('/kontakt.php', [('formid', 'form1'), ('name', 'Kept Sender %d' % n),
                                       ('email', 'kept@example.com'), ('message', 'x')])
            door.post('/login.php', [('form_name', 'loginform'), ('username', 'bob'), ('password', 'wrong')])
        user = next(self.users)
        door.post('/signup.php', [('form_name', 'signupform'), ('fullname', 'Mia'), ('username', user),
                                  ('password', 'pass_1'), ('confirmpassword', 'pass_1'),
                                  ('email', user + '@example.com')])
        owners = [site.data, os.path.join(site.root, 'files', 'uploads'), os.path.dirname(file)]
        folders = [here for top in owners for here, _, _ in os.walk(top)]
        # The rules of the server's kind (Apache reads .htaccess, PHP-FPM
        # .user.ini), all the names being one file: PHP switched off, the
        # members after it as comments.
        if self.kind == 'nginx':
            rules = 'engine=Off\n' + ''.join(';' + line + '\n' for line in members.splitlines())
        else:
            rules = 'php_flag engine off\n' + ''.join('#' + line + '\n' for line in members.splitlines())
        steps = []
        for folder in folders:
            for name in ('.htaccess', '.user.ini'):
                steps += [['link', file, os.path.join(folder, name)], ['put', os.path.join(folder, name), rules]]
        outcome = as_other(steps, 'www-data')
        refused = [(steps[2 * n][2], outcome[2 * n], outcome[2 * n + 1]) for n in range(len(steps) // 2)
                   if os.path.dirname(steps[2 * n][2]) in owners]
        self.check('%s: in the folders the owner made, another site\'s PHP can neither link the member file under '
                   'the names of the owner\'s rules files nor write into them' % label,
                   refused and all((r[1], r[2]) == ('EEXIST', 'EACCES') for r in refused), repr(refused))
        planted = sum(1 for n in range(len(steps) // 2) if outcome[2 * n] == 'ok')
        kept = [os.path.relpath(os.path.join(here, name), site.root)
                for top in (site.data, os.path.dirname(file)) for here, _, names in os.walk(top) for name in names
                if name.endswith('.php') and os.path.isfile(os.path.join(here, name))]
        paths = ['member-data/usersdb.php', 'form-data/web-server/kontakt.csv.php'] + kept
        # The GETs at once before any page, with the pages, and after them.
        pages = [('POST', '/kontakt.php'), ('POST', '/login.php')] * (AT_ONCE // 2)

        def ask(job):
            if job[0] == 'GET':
                return door.request('GET', '/' + job[1])
            if job[1] == '/kontakt.php':
                return door.post(job[1], [('formid', 'form1'), ('name', 'Later Sender'), ('email', 'v@example.com'),
                                          ('message', 'x')])
            return door.post(job[1], [('form_name', 'loginform'), ('username', 'bob'), ('password', 'wrong')])

        gets = [('GET', path) for path in paths]
        jobs = gets + pages
        answers = at_once(ask, gets) + at_once(ask, jobs) + at_once(ask, gets)
        served = [(job[1], answer[0], answer[-1][:160]) for job, answer in zip(gets + jobs + gets, answers)
                  if job[0] == 'GET' and answer[0] == 200 and re.search(r'bob@example|\$2y\$|Sender|failures',
                                                                        answer[-1])]
        self.check('%s: with the member file linked as rules into %d of PHP\'s folders and %d requests at once, '
                   'neither the member file, nor the posts, nor the %d files PHP keeps beside them are served'
                   % (label, planted, len(answers), len(kept)), planted > 0 and not served,
                   '%r %s' % (served[:4], server.log_text()[-800:]))
        log = server.log_text()
        self.check('%s: the log tells the owner that the rules beside the member file were a second name of it, '
                   'and that they were removed' % label,
                   re.search(r'removed \S+\.logins/\.htaccess, server rules .*second name of the member file', log)
                   and not os.path.lexists(os.path.join(os.path.dirname(file), '.usersdb.php.logins', '.htaccess')),
                   log[-1500:])
        # The owner uploads the member file anew; another site's PHP puts
        # a link to it in the place of each file PHP writes in place.
        restore_member_file(file, members)
        private = os.path.join(os.path.dirname(file), '.usersdb.php.logins')
        targets = [os.path.join(here, name) for here, _, names in os.walk(private) for name in names
                   if name.endswith('.php') and name != 'journal.php']
        outcome = as_other([step for target in targets for step in (['unlink', target], ['link', file, target])],
                           'www-data')
        users = [next(self.users) for _ in range(AT_ONCE // 2)]
        jobs = [('signup', u) for u in users] + [('login', 'bob')] * (AT_ONCE // 2)

        def enter(job):
            if job[0] == 'signup':
                return door.post('/signup.php', [('form_name', 'signupform'), ('fullname', 'Mia'), ('username', job[1]),
                                                 ('password', 'pass_1'), ('confirmpassword', 'pass_1'),
                                                 ('email', job[1] + '@example.com')])
            return door.post('/login.php', [('form_name', 'loginform'), ('username', 'bob'), ('password', 'secret')])

        answers = at_once(enter, jobs)
        after = text_of(file)
        status, _ = door.post('/login.php', [('form_name', 'loginform'), ('username', 'bob'), ('password', 'secret')])
        self.check('%s: with each of the %d files PHP writes beside the member file replaced by a link to it, %d '
                   'sign-ups and logins at once are each answered, and the member file keeps bob and every one of them'
                   % (label, len(targets), len(jobs)),
                   targets and outcome == ['ok'] * (2 * len(targets)) and [a[0] for a in answers] == [302] * len(jobs)
                   and status == 302 and '\nbob|' in after and all('\n%s|' % u in after for u in users),
                   '%r %r %r %s' % (outcome[:4], [a[0] for a in answers], after[-300:], server.log_text()[-800:]))
        self.check('%s: the log names each link it removed and made anew' % label,
                   'which is not a file of www-data\'s own with a single name' in server.log_text(),
                   server.log_text()[-800:])

    def moved_rules(self, door, site, server):
        """Where the folders are 775, the PHP of another site (as www-data)
        writes `php_flag engine off` into the owner's member file, moves it
        to form-data/.htaccess and puts a copy back; the next post removes
        it and nothing of the posts is served. The same move into
        member-data is undone by the next member page, and no member is
        served. A link to the member file in either is removed too."""
        file = site.member_file()
        data = os.path.join(site.root, 'form-data')
        status, _ = door.post('/kontakt.php', [('formid', 'form1'), ('name', 'Secret Sender'),
                                               ('email', 'secret@example.com'), ('message', 'x')])
        kept = os.path.join(data, 'web-server', 'kontakt.csv.php')
        self.check('a post is kept in form-data/web-server where no site data folder is made',
                   status == 302 and 'Secret Sender' in text_of(kept), server.log_text()[-800:])
        members = text_of(file)
        for folder, page, fields, who in (
                (data, '/kontakt.php', [('formid', 'form1'), ('name', 'Next'), ('email', 'v@example.com'),
                                         ('message', 'x')], 'The form processor'),
                (os.path.dirname(file), '/login.php', [('form_name', 'loginform'), ('username', 'bob'),
                                                        ('password', 'secret')], 'The membership pages')):
            rules = os.path.join(folder, '.htaccess')
            restore_member_file(file, members)
            outcome = as_other([['put', file, 'php_flag engine off\n'], ['rename', file, rules],
                                ['put', file, members]], 'www-data')
            moved = outcome == ['ok', 'ok', 'ok'] and owner_of(rules) == OWNER
            answers = at_once(lambda _: door.post(page, fields), range(AT_ONCE))
            where = os.path.basename(folder)
            self.check('the member file that another site\'s PHP moved into %s/.htaccess is removed at the next %s, '
                       '%d sent at once, each answered' % (where, page[1:], AT_ONCE),
                       moved and not os.path.lexists(rules) and [a[0] for a in answers] == [302] * AT_ONCE,
                       '%r %r %s %s' % (outcome, [a[0] for a in answers], answers[0][1][:200],
                                        server.log_text()[-800:]))
            told = [line for line in server.log_text().splitlines()
                    if '%s removed %s, a file of the owner of ' % (who, rules) in line and ' may write' in line]
            self.check('the log says that it was a file of the owner\'s that the web server may write (%s)' % where,
                       told, server.log_text()[-800:])
            served = [door.request('GET', '/' + path)
                      for path in ('form-data/web-server/kontakt.csv.php', 'member-data/usersdb.php')]
            self.check('then neither the posts nor the members are served (%s)' % where,
                       all(s != 200 or ('Secret Sender' not in b and 'bob@example.com' not in b) for s, _, b in served),
                       repr([(s, b[:200]) for s, _, b in served]))
            # A second name of the owner's member file.
            restore_member_file(file, members)
            outcome = as_other([['link', file, rules]], 'www-data')
            status, body = door.post(page, fields)
            self.check('a link to the member file that another site\'s PHP put in %s/.htaccess is removed at the next '
                       '%s, and the member file stays' % (where, page[1:]),
                       outcome == ['ok'] and not os.path.lexists(rules) and status == 302 and os.path.exists(file),
                       '%r %s %s %s' % (outcome, status, body[:200], server.log_text()[-800:]))


def main():
    global MAILS
    mode = sys.argv[1]
    generated = sys.argv[2]
    smtp_port = int(sys.argv[3])
    kind = os.environ.get('BRISEL_WEB_SERVER', 'nginx')
    global NOTE
    if os.environ.get('BRISEL_FOLDER_NOTE'):
        with open(os.environ['BRISEL_FOLDER_NOTE'], encoding='utf-8') as f:
            NOTE = f.read()
    work = tempfile.mkdtemp(prefix='set-up-')
    controller = None
    try:
        controller, MAILS, _ = start_smtp(smtp_port, work)
        case = Case(kind, work, smtp_port)
        try:
            if mode == 'links':
                case.links(generated, int(sys.argv[4]), int(sys.argv[5]))
            else:
                case.folders(generated)
        finally:
            report(case.end(), '%s: the servers and the proxies are ended with their process groups' % kind)
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        if controller is not None:
            controller.stop()
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
