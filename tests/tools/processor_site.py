#!/usr/bin/python3
"""Runs a published site's form processor pages as a web server would and
posts to them as visitors and attackers do, all on loopback.

    processor_site.py SITE_FOLDER CONFIG_JSON

CONFIG_JSON names the pages and ports:
  {"smtp_port": N, "mysql_port": N, "verify_port": N,
   "pages": [{"file": "engine0.php", "engine": 0, "folder_uploads": true,
              "captcha": false, "table": "entries0", "csv": "formdata0.csv"}, ...]}

Every page holds the same form (fields name, email, message, colour[],
attachment) mailing owner@example.com and second@example.com with copies to
cc@example.com and bcc@example.com, success page success.html, error page
error.html, auto responder from noreply@example.com. The tool starts a
private MariaDB, an SMTP sink with STARTTLS (a test CA that PHP trusts), a
recording sendmail, a stand-in captcha verifier and `php -S`, whose
auto_prepend_file turns every PHP notice or warning into a recorded
failure. It prints one line per check, "OK\tname" or "FAIL\tname\tdetail",
and "DONE" at the end.
"""
import http.server
import json
import os
import pwd
import re
import shutil
import ssl
import stat
import subprocess
import sys
import tempfile
import threading
import urllib.error
import urllib.parse
import urllib.request
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import process_groups  # noqa: E402
from process_groups import free_port, wait_port  # noqa: E402,F401  (the other tools take them from here)
import web_servers  # noqa: E402

RESULTS = []
# Whether the site runs on Apache (tests/tools/web_servers.py), which gives
# the port a request names as its own.
APACHE = os.environ.get('BRISEL_WEB_SERVER', 'php').startswith('apache')


def report(ok, name, detail=''):
    RESULTS.append(ok)
    line = ('OK\t' + name) if ok else ('FAIL\t' + name + '\t' + detail.replace('\n', ' | ')[:2000])
    print(line, flush=True)


# ---- SMTP sink ---------------------------------------------------------------

def start_smtp(port, work):
    from aiosmtpd.controller import Controller

    key = os.path.join(work, 'smtp.key')
    crt = os.path.join(work, 'smtp.crt')
    ca_key = os.path.join(work, 'ca.key')
    ca = os.path.join(work, 'ca.crt')
    run = lambda *a: subprocess.run(a, check=True, capture_output=True)
    run('openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', ca_key, '-out', ca, '-days', '2',
        '-subj', '/CN=Processor Test CA')
    csr = os.path.join(work, 'smtp.csr')
    run('openssl', 'req', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', csr, '-subj', '/CN=localhost')
    ext = os.path.join(work, 'ext.cnf')
    with open(ext, 'w') as f:
        f.write('subjectAltName=DNS:localhost,IP:127.0.0.1\n')
    run('openssl', 'x509', '-req', '-in', csr, '-CA', ca, '-CAkey', ca_key, '-CAcreateserial', '-out', crt, '-days',
        '2', '-extfile', ext)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(crt, key)

    messages = []

    class Sink:
        async def handle_DATA(self, server, session, envelope):
            messages.append({'from': envelope.mail_from, 'to': list(envelope.rcpt_tos),
                             'data': envelope.content.decode('utf-8', 'replace'), 'tls': session.ssl is not None})
            return '250 OK'

    controller = Controller(Sink(), hostname='127.0.0.1', port=port, tls_context=context, require_starttls=False)
    controller.start()
    return controller, messages, ca


# ---- Captcha verifier --------------------------------------------------------

def start_verifier(port):
    asked = []

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            length = int(self.headers.get('Content-Length', '0'))
            form = urllib.parse.parse_qs(self.rfile.read(length).decode())
            asked.append(form)
            ok = form.get('secret') == ['the-private-key'] and form.get('response') == ['right-answer']
            body = json.dumps({'success': ok}).encode()
            self.send_response(200)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, asked


# ---- MariaDB -----------------------------------------------------------------

def start_mariadb(port, work):
    data = os.path.join(work, 'mysql')
    os.makedirs(data)
    user = ['--user=root'] if os.geteuid() == 0 else []
    # Temporary tables go to a folder of this server's own: servers that
    # share /tmp while they bootstrap at the same time take each other's
    # temporary files, and the bootstrap gives up.
    scratch = os.path.join(work, 'mysql-tmp')
    os.makedirs(scratch, exist_ok=True)
    env = dict(os.environ, TMPDIR=scratch)
    result = subprocess.run(['mariadb-install-db', '--no-defaults', '--datadir=' + data,
                             '--auth-root-authentication-method=normal', '--skip-test-db'] + user,
                            capture_output=True, text=True, env=env)
    if result.returncode != 0:
        raise RuntimeError('mariadb-install-db failed: ' + (result.stdout + result.stderr)[-2000:])
    log = open(os.path.join(work, 'mysql.log'), 'w')
    process = process_groups.start(['mariadbd', '--no-defaults', '--datadir=' + data, '--tmpdir=' + scratch, '--port=' + str(port),
                                '--bind-address=127.0.0.1', '--socket=' + os.path.join(data, 'sock'),
                                '--skip-networking=0', '--innodb-buffer-pool-size=16M', '--log-error=' +
                                os.path.join(work, 'mysqld.err')] + user, stdout=log, stderr=log, env=env)
    if not wait_port(port, 60, process, 'MariaDB', [os.path.join(work, 'mysqld.err')]):
        raise RuntimeError('MariaDB did not start%s: ' % process_groups.taken_note(port) + open(os.path.join(work, 'mysqld.err')).read()[-2000:])
    socket_path = os.path.join(data, 'sock')
    # The account the published pages use; its password must never show.
    sql(socket_path, "CREATE USER 'forms'@'%' IDENTIFIED BY 'the-db-secret'; GRANT ALL ON *.* TO 'forms'@'%';")
    return process, socket_path


def sql(socket_path, statement):
    result = subprocess.run(['mariadb', '--no-defaults', '-uroot', '--socket=' + socket_path, '-B', '-N', '-e',
                             statement], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    return [line.split('\t') for line in result.stdout.splitlines()]


# ---- PHP server --------------------------------------------------------------

PREPEND = r'''<?php
define('RECAPTCHA_VERIFY_URL', 'http://127.0.0.1:%(verify)d/siteverify');
error_reporting(E_ALL);
set_error_handler(function ($number, $text, $file, $line) {
   if (!(error_reporting() & $number)) { return false; }
   file_put_contents('%(notices)s', "$number $text at $file:$line\n", FILE_APPEND);
   return true;
});
'''


def start_php(site, work, port, verify_port, ca):
    notices = os.path.join(work, 'notices.txt')
    prepend = os.path.join(work, 'prepend.php')
    with open(prepend, 'w') as f:
        f.write(PREPEND % {'verify': verify_port, 'notices': notices})
    mail_folder = os.path.join(work, 'outbox')
    os.makedirs(mail_folder)
    # Its name holds "qmail" and "sendmail", so that the mailer library
    # takes it for either program.
    recorder = os.path.join(work, 'fake-qmail-sendmail.sh')
    with open(recorder, 'w') as f:
        f.write('#!/bin/sh\nf="%s/mail-$(date +%%s%%N)-$$"\n{ echo "ARGS: $*"; cat; } > "$f.part" && mv "$f.part" "$f.eml"\n' % mail_folder)
    os.chmod(recorder, 0o755)
    error_log = os.path.join(work, 'php-error.log')
    kind = os.environ.get('BRISEL_WEB_SERVER', 'php')
    if kind != 'php':
        # The same settings for a web server running PHP as its own user.
        os.chmod(mail_folder, 0o777)
        web_servers.open_to_server(work)
        web_servers.server_file(error_log)
        ini = {'auto_prepend_file': prepend, 'sendmail_path': recorder, 'openssl.cafile': ca,
               'error_log': error_log, 'log_errors': '1', 'display_errors': '1', 'upload_max_filesize': '8M',
               'post_max_size': '16M', 'file_uploads': '1', 'allow_url_fopen': '1'}
        if not ca:
            del ini['openssl.cafile']
        if kind == 'nginx':
            # As many PHP-FPM pools of shared hosting have it: PHP reaches
            # only the site, its own files and the temporary folders.
            scratch = os.path.join(work, 'php-tmp')
            os.makedirs(scratch)
            os.chmod(scratch, 0o777)
            ini.update({'open_basedir': ':'.join([os.path.realpath(site), os.path.realpath(work),
                                                  '/var/lib/php/sessions']),
                        'upload_tmp_dir': scratch, 'sys_temp_dir': scratch})
        server = web_servers.start(kind, site, os.path.join(work, 'server'), ini, port=port)
        return server, notices, mail_folder, error_log
    args = ['php', '-n', '-d', 'extension=mysqli', '-d', 'auto_prepend_file=' + prepend,
            '-d', 'sendmail_path=' + recorder, '-d', 'openssl.cafile=' + ca, '-d', 'error_log=' + error_log,
            '-d', 'log_errors=1', '-d', 'display_errors=1', '-d', 'upload_max_filesize=8M',
            '-d', 'post_max_size=16M', '-d', 'file_uploads=1', '-d', 'allow_url_fopen=1',
            '-S', '127.0.0.1:%d' % port, '-t', site]
    if not os.path.exists('/usr/lib/php/20220829/mysqli.so'):
        args = [a for a in args if a != 'extension=mysqli']
    # The ini of the distribution loads mysqli and the rest; keep it.
    args = [a for a in args if a != '-n']
    args = [a for a in args]
    if 'extension=mysqli' in args:
        i = args.index('extension=mysqli')
        del args[i - 1:i + 1]
    log = open(os.path.join(work, 'php-server.log'), 'w')
    process = process_groups.start(args, stdout=log, stderr=log, cwd=site)
    if not wait_port(port, 20, process, 'php -S', [os.path.join(work, 'php-server.log')]):
        raise RuntimeError('php -S did not start' + process_groups.taken_note(port))
    return process, notices, mail_folder, error_log


# ---- Requests ----------------------------------------------------------------

class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args, **kwargs):
        return None


OPENER = urllib.request.build_opener(NoRedirect)


def visit(port, page):
    """Opens the page as a visitor: its session cookie and the form's token."""
    with OPENER.open('http://127.0.0.1:%d/%s' % (port, page), timeout=30) as response:
        cookies = [value.split(';', 1)[0] for name, value in response.headers.items() if name.lower() == 'set-cookie']
        body = response.read().decode('utf-8', 'replace')
    found = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
    return '; '.join(cookies), found.group(1) if found else ''


def multipart(boundary, fields, files=()):
    """The body of a multipart/form-data post of fields and files (see post)."""
    body = b''
    for name, value in fields:
        body += ('--%s\r\nContent-Disposition: form-data; name="%s"\r\n\r\n' % (boundary, name)).encode()
        body += value.encode() if isinstance(value, str) else value
        body += b'\r\n'
    for field, filename, data in files:
        body += ('--%s\r\nContent-Disposition: form-data; name="%s"; filename="%s"\r\n'
                 'Content-Type: application/x-php\r\n\r\n' % (boundary, field, filename)).encode()
        body += data + b'\r\n'
    body += ('--%s--\r\n' % boundary).encode()
    return body


def post(port, page, fields, files=(), token=True, headers=None, body=None):
    """fields: list of (name, value); files: list of (field, filename, bytes).
    token: True sends the token of a visit to the page with its session
    cookie, a text sends that text with the visit's cookie, None sends
    neither. body replaces the encoded fields (a raw multipart body)."""
    boundary = uuid.uuid4().hex
    cookie = ''
    fields = list(fields)
    if token is not None:
        cookie, visited = visit(port, page)
        fields.append(('csrf_token', visited if token is True else token))
    if body is None:
        body = multipart(boundary, fields, files)
    request = urllib.request.Request('http://127.0.0.1:%d/%s' % (port, page), data=body, method='POST')
    request.add_header('Content-Type', 'multipart/form-data; boundary=' + boundary)
    request.add_header('User-Agent', 'ProcessorTest/1.0 \'; DROP TABLE x; --')
    if cookie:
        request.add_header('Cookie', cookie)
    for name, value in (headers or {}).items():
        request.add_header(name, value)
    try:
        with OPENER.open(request, timeout=60) as response:
            return response.status, dict(response.headers), response.read().decode('utf-8', 'replace')
    except urllib.error.HTTPError as error:
        return error.code, dict(error.headers), error.read().decode('utf-8', 'replace')


def get(port, page):
    try:
        with OPENER.open('http://127.0.0.1:%d/%s' % (port, page), timeout=30) as response:
            return response.status, response.read().decode('utf-8', 'replace')
    except urllib.error.HTTPError as error:
        return error.code, error.read().decode('utf-8', 'replace')


# ---- The checks --------------------------------------------------------------

class Run:
    def __init__(self, site, config, work):
        self.site = site
        self.config = config
        self.work = work

    def mails(self):
        """Every mail sent so far: recorded by sendmail or received by SMTP."""
        found = []
        # A mail is whole once it has its name (the recorder writes it aside first).
        for name in sorted(name for name in os.listdir(self.outbox) if name.endswith('.eml')):
            with open(os.path.join(self.outbox, name), encoding='utf-8', errors='replace') as f:
                found.append({'data': f.read(), 'via': 'sendmail'})
        for message in self.smtp:
            found.append({'data': message['data'], 'via': 'smtp', 'tls': message['tls'], 'to': message['to']})
        return found

    def clear_mails(self):
        for name in os.listdir(self.outbox):
            os.remove(os.path.join(self.outbox, name))
        del self.smtp[:]

    def notices(self):
        if not os.path.exists(self.notice_file):
            return ''
        with open(self.notice_file) as f:
            text = f.read()
        os.remove(self.notice_file)
        return text

    def csv_lines(self, name):
        """The lines of the CSV file: in the site's folder beside its root
        folder, or inside the site (in the folder PHP makes in the owner's
        form-data where it runs as the web server's user) behind its guard
        line."""
        path = os.path.join(self.data_folder(), name)
        if not os.path.exists(path):
            path = os.path.join(self.data_folder(), name + '.php')
        if not os.path.exists(path):
            return []
        with open(path, newline='') as f:
            text = f.read()
        if text.startswith('<?php'):
            text = text.split('\n', 1)[1]
        return text.split('\r\n')[:-1]

    def data_folder(self):
        """The folder the site's posts are kept in."""
        site = os.path.abspath(self.site)
        for folder in (site + '-form-data', os.path.join(site, 'form-data', 'web-server')):
            if os.path.isdir(folder):
                return folder
        return os.path.join(site, 'form-data')

    def check(self, name, ok, detail=''):
        notices = self.notices()
        if notices:
            report(False, name, 'PHP notices: ' + notices)
        else:
            report(ok, name, detail)

    def main_path(self, page):
        file, engine = page['file'], page['engine']
        tag = 'engine%d' % engine
        self.clear_mails()
        status, headers, body = post(self.port, file, [
            ('formid', 'form1'), ('name', 'Ann O\'Neil'), ('email', 'ann@example.com'),
            ('message', 'Line one\nLine "two", =SUM(A1)'), ('colour[]', 'red'), ('colour[]', 'blue'),
            ('ipaddress', 'spoofed'), ('company', '=1+2'), ('submit', 'Send')],
            [('attachment', 'my report.pdf', b'%PDF-1.4 test file')])
        self.check(tag + ' answers with the success page', status == 302 and headers.get('Location') == 'success.html',
                   '%s %s %s' % (status, headers.get('Location'), body[:500]))
        mails = self.mails()
        notification = [m for m in mails if 'Name : Ann O\'Neil' in m['data']]
        answer = [m for m in mails if 'We got it' in m['data']]
        self.check(tag + ' mails the fields to the owner', len(notification) == 1,
                   '%d mails: %s' % (len(mails), json.dumps(mails)[:1500]))
        if notification:
            text = notification[0]['data']
            head = text.split('\n\n', 1)[0] if '\r\n\r\n' not in text else text.split('\r\n\r\n', 1)[0]
            self.check(tag + ' sends from the owner, replies to the visitor',
                       re.search(r'^From: .*owner@example\.com', head, re.M) is not None
                       and re.search(r'^Reply-To: .*ann@example\.com', head, re.M) is not None
                       and 'ann@example.com' not in re.search(r'^From: .*$', head, re.M).group(0),
                       head)
            self.check(tag + ' lists every field with the visitor address',
                       'Colour[] : red,blue' in text or 'Colour : red,blue' in text,
                       text[:1500])
            if engine == 4:
                self.check(tag + ' talks to the SMTP server over STARTTLS', notification[0].get('tls') is True
                           and 'bcc@example.com' in notification[0]['to'] and 'cc@example.com' in notification[0]['to'],
                           json.dumps(notification[0])[:500])
            else:
                self.check(tag + ' names the copy recipients', re.search(r'^Cc: .*cc@example\.com', head, re.M)
                           is not None, head)
            if page.get('folder_uploads'):
                # The site's address is still the example one: the link
                # names the address the post came to, with the port where
                # the server tells the one it came in on. Apache gives the
                # port the request names as its own, so the port the site
                # answers on is not known: the mail names the upload by its
                # path on the site, and says why.
                if APACHE:
                    link = re.search(r'(?<!\S)(/files/uploads/\S*my_report\.pdf)', text)
                    own = '/files/uploads/'
                    told = ("(Named by their paths on the site, not linked: the server cannot tell the site's "
                            "address." in ' '.join(text.split()))
                else:
                    link = re.search(r'(http://[^\s]*my_report\.pdf)', text)
                    own = 'http://127.0.0.1:%d/files/uploads/' % self.port
                    told = True
                self.check(tag + ' mails the stored upload\'s address, at the address the post came to',
                           link is not None and link.group(1).startswith(own) and told, text[:1500])
                folder = os.path.join(self.site, 'files', 'uploads')
                stored = [n for n in os.listdir(folder) if n.endswith('my_report.pdf')] if os.path.isdir(folder) else []
                self.check(tag + ' stores the upload under a new name, 0644, in a folder that lists nothing',
                           len(stored) >= 1 and os.path.exists(os.path.join(folder, 'index.html'))
                           and stat.S_IMODE(os.stat(os.path.join(folder, stored[0])).st_mode) == 0o644,
                           repr(stored))
                if link and stored:
                    path = urllib.parse.urlparse(link.group(1)).path
                    status, content = get(self.port, path.lstrip('/'))
                    self.check(tag + ' mailed address serves the stored file', content == '%PDF-1.4 test file',
                               '%s %s' % (status, path))
            else:
                self.check(tag + ' attaches the upload', 'my_report.pdf' in text and 'JVBERi0xLjQgdGVzdCBmaWxl' in text,
                           text[-1500:])
        self.check(tag + ' answers the visitor with the owner\'s text only', len(answer) == 1
                   and 'Ann' not in answer[0]['data'].split('We got it', 1)[1], json.dumps(answer)[:1000])
        lines = self.csv_lines(page['csv'])
        # The form's own fields in its order; the posted extras are ignored.
        attachment = (('' if APACHE else r'http://[^,/]+') + r'/files/uploads/[0-9a-f]{12}_my_report\.pdf'
                      if page.get('folder_uploads') else re.escape('my report.pdf'))
        self.check(tag + ' appends one quoted CSV line of the form\'s fields', len(lines) == 1 and
                   re.search(re.escape(',127.0.0.1,Ann O\'Neil,ann@example.com,"Line one\nLine ""two"", =SUM(A1)",'
                                       'red|blue,') + attachment + '$', lines[0]) is not None, repr(lines))
        rows = sql(self.socket, 'SELECT NAME, EMAIL, MESSAGE, COLOUR, ATTACHMENT, IP, BROWSER FROM formsdb.%s' %
                   page['table'])
        self.check(tag + ' writes one MySQL row', rows is not None and len(rows) == 1 and rows[0][0] == "Ann O'Neil"
                   and rows[0][3] == 'red,blue' and rows[0][5] == '127.0.0.1'
                   and rows[0][6].startswith('ProcessorTest'), repr(rows))
        columns = sql(self.socket, 'SHOW COLUMNS FROM formsdb.%s' % page['table'])
        self.check(tag + ' keeps the table\'s columns to the form\'s fields',
                   columns is not None and 'IPADDRESS' not in [c[0] for c in columns]
                   and 'SUBMIT' not in [c[0] for c in columns] and 'COMPANY' not in [c[0] for c in columns],
                   repr(columns))

    def hosting(self, config):
        """The site's files belong to the FTP account and the web server runs
        PHP as a user of its own: every write fails, and says so, until the
        owner opens the folders the publish names; then every flow works,
        nothing a visitor sent is readable over HTTP, and the owner can read
        and remove all PHP made."""
        web_servers.open_above(self.site)
        pages = [p for p in config['pages'] if not (p.get('captcha') or p.get('limit') or p.get('scan'))]
        limited = [p for p in config['pages'] if p.get('limit')]
        uploads = [p for p in pages if p.get('folder_uploads')]
        plain = [p for p in pages if not p.get('folder_uploads')]
        published = set()
        for root, dirs, files in os.walk(self.site):
            published.update(os.path.join(root, n) for n in files + dirs)
        owner = os.stat(self.site)
        for page in (uploads[0], plain[0]):
            tag = 'engine%d' % page['engine']
            self.clear_mails()
            status, headers, body = post(self.port, page['file'], [
                ('formid', 'form1'), ('name', 'Early'), ('email', 'early@example.com'), ('message', 'too soon')],
                [('attachment', 'early.pdf', b'%PDF-1.4 early')])
            self.check(tag + ' tells the visitor on the error page that what was sent could not be kept',
                       status == 500 and 'ERRORPAGE' in body and 'could not store what you sent' in body,
                       '%s %s' % (status, body[:500]))
            self.check(tag + ' mails nothing of a post it could not keep', not self.mails(), '')
        log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
        self.check('the server log tells the owner which folders the web server must write to',
                   'the folder %s/files/uploads must be there and writable for www-data' % self.site in log
                   and 'the folder %s/form-data must be there and writable for www-data' % self.site in log,
                   log[:1500])
        for folder in config['writable']:
            # Made as the owner makes them over FTP, each folder of the path,
            # and opened to the web server's group as the publish log says.
            path = self.site
            for part in folder.split('/'):
                path = os.path.join(path, part)
                if not os.path.isdir(path):
                    os.mkdir(path)
                    os.chown(path, owner.st_uid, owner.st_gid)
            web_servers.open_to_server_group(path)
        # The upload folder still holds the rules an earlier version's
        # processor wrote there, which AllowOverride without Options refuses.
        old_rules = os.path.join(self.site, 'files', 'uploads', '.htaccess')
        with open(old_rules, 'w') as f:
            f.write('Options -Indexes\nRemoveHandler .php .phtml .php3 .php4 .php5 .php7 .php8 .phar .pht .phps .cgi '
                    '.pl .py .shtml\nRemoveType .php .phtml .php3 .php4 .php5 .php7 .php8 .phar .pht .phps\n')
        server_user = pwd.getpwnam(web_servers.SERVER_USER)
        os.chown(old_rules, server_user.pw_uid, server_user.pw_gid)
        for page in uploads + plain[:1]:
            self.main_path(page)
            self.errors(page)
        for page in limited:
            self.rate_limit(page)
        self.nothing_posted_readable(published)
        made = []
        kept = os.path.join(self.site, 'form-data', 'web-server')
        for root, dirs, files in os.walk(self.site):
            for name in files + dirs:
                path = os.path.join(root, name)
                info = os.stat(path)
                if path in published or info.st_uid == owner.st_uid:
                    continue
                folder = os.stat(root)
                readable = info.st_mode & (0o005 if stat.S_ISDIR(info.st_mode) else 0o004)
                if path == kept or path.startswith(kept + '/'):
                    # PHP's own folder of posts: no other account writes to
                    # it, the owner reads it and has PHP clear it (see
                    # form_posts_site.py).
                    if not readable or info.st_mode & 0o022:
                        made.append('%s %o' % (os.path.relpath(path, self.site), stat.S_IMODE(info.st_mode)))
                    continue
                removable = folder.st_uid == owner.st_uid or folder.st_mode & 0o003 == 0o003
                if not readable or not removable or (stat.S_ISDIR(info.st_mode) and info.st_mode & 0o003 != 0o003):
                    made.append('%s %o' % (os.path.relpath(path, self.site), stat.S_IMODE(info.st_mode)))
        self.check('the owner reads over FTP all PHP made and removes all but the posts, which nobody else may write',
                   not made and os.path.isdir(kept), repr(made))
        log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
        self.check('no PHP warning in the server\'s logs', not re.search(r'PHP (Warning|Notice|Deprecated|Fatal)',
                                                                            log + self.php.log_text()),
                   (log + self.php.log_text())[-1500:])

    def nothing_posted_readable(self, published):
        """Every file PHP made outside the upload folder answers nothing of
        its text over HTTP, and no folder lists one."""
        made = []
        for root, dirs, files in os.walk(self.site):
            for name in files:
                path = os.path.join(root, name)
                # The server's own rules are no visitor's data.
                if path not in published and name != '.htaccess':
                    made.append(path)
        shown = []
        for path in made:
            relative = os.path.relpath(path, self.site)
            with open(path, 'rb') as f:
                data = f.read()
            status, body = get(self.port, urllib.parse.quote(relative))
            if relative.startswith('files/uploads/') and os.path.basename(relative) != 'index.html':
                continue
            text = data.decode('utf-8', 'replace')
            if status == 200 and data.strip() and any(line.strip() and line.strip() in body
                                                      for line in text.splitlines()[-3:]):
                shown.append('%s answers %d with its text' % (relative, status))
        folders = {os.path.dirname(os.path.relpath(path, self.site)) for path in made} | {''}
        for folder in sorted(folders):
            status, body = get(self.port, urllib.parse.quote(folder + '/' if folder else ''))
            for path in made:
                name = os.path.basename(path)
                if os.path.dirname(os.path.relpath(path, self.site)) == folder and name != 'index.html' \
                        and ('>' + name + '<' in body or 'href="' + urllib.parse.quote(name) + '"' in body):
                    shown.append('%s/ lists %s (%d)' % (folder, name, status))
        self.check('nothing a visitor sent is readable over HTTP and no folder lists it (%d files made)' % len(made),
                   not shown and len(made) >= 3, repr(shown) + repr([os.path.relpath(p, self.site) for p in made]))

    def errors(self, page):
        file, tag = page['file'], 'engine%d' % page['engine']
        self.clear_mails()
        status, headers, body = post(self.port, file, [('formid', 'form1'), ('name', '<script>x</script>'),
                                                       ('email', 'ann@example.com\r\nBcc: victim@example.com')])
        self.check(tag + ' refuses a header injection with the escaped error page',
                   status == 400 and 'ERRORPAGE' in body and 'The specified email address is invalid!' in body
                   and not self.mails(), '%s %s' % (status, body[:800]))
        status, headers, body = post(self.port, file, [('formid', 'form1'), ('email', 'ann@example.com')],
                                     [('attachment', '<img src=x onerror=alert(1)>.php', b'<?php echo 1;')])
        self.check(tag + ' shows file names escaped', '<img' not in body and '&lt;img' in body, body[:800])
        status, headers, body = post(self.port, file, [('formid', 'form1'), ('email[]', 'a@b.c'), ('email[x]', 'y'),
                                                       ('name[a][b]', 'deep'), ('colour', 'x')])
        self.check(tag + ' takes arrays for strings quietly', status in (302, 400), '%s %s' % (status, body[:500]))

    def guards(self, page):
        """Posts that are refused before anything is kept, and posts whose
        text is cleaned before it reaches a mail, the CSV file or the table."""
        file, tag = page['file'], 'engine%d' % page['engine']
        fields = [('formid', 'form1'), ('name', 'Guarded'), ('email', 'guard@example.com'), ('message', 'hi')]
        rows_before = sql(self.socket, 'SELECT COUNT(*) FROM formsdb.%s' % page['table'])
        lines_before = len(self.csv_lines(page['csv']))
        cases = [('without a token', dict(token=None), 403, 'This form has expired'),
                 ('with a wrong token', dict(token='0' * 64), 403, 'This form has expired'),
                 ('with an empty token', dict(token=''), 403, 'This form has expired'),
                 ('from another site', dict(headers={'Origin': 'http://evil.example'}), 403,
                  'can only be sent from its own page'),
                 ('from a null origin', dict(headers={'Origin': 'null'}), 403, 'can only be sent from its own page'),
                 ('linked from another site', dict(headers={'Referer': 'http://127.0.0.1.evil.example/x.html'}), 403,
                  'can only be sent from its own page'),
                 ('from another port', dict(headers={'Origin': 'http://127.0.0.1:1'}), 403,
                  'can only be sent from its own page')]
        for name, options, status_wanted, text in cases:
            self.clear_mails()
            status, headers, body = post(self.port, file, fields, **options)
            self.check('%s refuses a post %s and says why' % (tag, name), status == status_wanted and text in body
                       and 'ERRORPAGE' in body and not self.mails(), '%s %s' % (status, body[:400]))
        self.check(tag + ' keeps nothing of a refused post',
                   sql(self.socket, 'SELECT COUNT(*) FROM formsdb.%s' % page['table']) == rows_before
                   and len(self.csv_lines(page['csv'])) == lines_before, '')
        self.clear_mails()
        status, headers, body = post(self.port, file, fields,
                                     headers={'Origin': 'http://127.0.0.1:%d' % self.port,
                                              'Referer': 'http://evil.example/'})
        self.check(tag + ' takes a post from its own page', status == 302 and len(self.mails()) >= 1,
                   '%s %s' % (status, body[:400]))

        # Control characters, NUL first, are dropped from every field.
        self.clear_mails()
        status, headers, body = post(self.port, file, [
            ('formid', 'form1'), ('email', 'nul@example.com'), ('name', 'Nul\x00Byte\x01\x1b[31m'),
            ('message', 'Tab\tand\nline\x00\x7f'), ('colour[]', 'red\x00')],
            [('attachment', 'nul.pdf', b'%PDF-1.4 nul')])
        mails = self.mails()
        notification = [m for m in mails if 'NulByte[31m' in m['data']]
        self.check(tag + ' takes a post with control characters without a server error', status == 302,
                   '%s %s' % (status, body[:500]))
        self.check(tag + ' mails the fields without control characters', len(notification) == 1
                   and '\x00' not in notification[0]['data'] and '\x1b' not in notification[0]['data']
                   and '\x01' not in notification[0]['data'], json.dumps(mails)[:1200])
        lines = self.csv_lines(page['csv'])
        self.check(tag + ' writes the CSV line without control characters', len(lines) == lines_before + 2
                   and ',NulByte[31m,nul@example.com,"Tab\tand\nline",red,' in lines[-1]
                   and '\x00' not in lines[-1], repr(lines[-1:]))
        rows = sql(self.socket, "SELECT HEX(NAME) FROM formsdb.%s WHERE EMAIL = 'nul@example.com'" % page['table'])
        self.check(tag + ' writes the row without control characters',
                   rows == [[b'NulByte[31m'.hex().upper()]], repr(rows))

        # The CSV columns stay the form's whatever the post's order.
        status, headers, body = post(self.port, file, [
            ('formid', 'form1'), ('colour[]', 'blue'), ('extra', 'x'), ('message', 'reordered'),
            ('email', 'order@example.com'), ('name', 'Order')])
        lines = self.csv_lines(page['csv'])
        self.check(tag + ' keeps the CSV columns in the form\'s order', status == 302
                   and lines[-1].endswith(',Order,order@example.com,reordered,blue,'), repr(lines[-1:]))

        # The mails say the charset their UTF-8 text is in.
        self.clear_mails()
        status, headers, body = post(self.port, file, [
            ('formid', 'form1'), ('name', 'Zo\u00eb \u4e2d\u6587'), ('email', 'utf@example.com')])
        mails = self.mails()
        self.check(tag + ' mails in the page\'s charset', status == 302 and len(mails) >= 1 and all(
            'ISO-8859-1' not in m['data'] and re.search(r'charset="?utf-8', m['data'], re.I) for m in mails)
            and any('Zo\u00eb \u4e2d\u6587' in m['data'] or 'Zo=C3=AB' in m['data'] for m in mails),
            '%s %s %s' % (status, body[:300], json.dumps(mails)[:1500]))

        if page.get('folder_uploads'):
            status, body = get(self.port, 'files/uploads/')
            self.check(tag + ' lists no upload folder', 'my_report' not in body, '%s %s' % (status, body[:300]))

    def too_large(self, page):
        file, tag = page['file'], 'engine%d' % page['engine']
        self.clear_mails()
        status, headers, body = post(self.port, file, [('formid', 'form1'), ('email', 'big@example.com')],
                                     [('attachment', 'huge.pdf', b'x' * (17 * 1024 * 1024))])
        self.check(tag + ' tells the visitor a post above the server\'s limit was too large',
                   status == 413 and 'The upload was too large' in body and 'ERRORPAGE' in body and not self.mails(),
                   '%s %s' % (status, body[:600]))

    def rate_limit(self, page):
        """The page takes three posts an hour from one address."""
        file = page['file']
        statuses = []
        for i in range(5):
            status, headers, body = post(self.port, file, [('formid', 'form1'), ('name', 'Flood %d' % i),
                                                           ('email', 'flood@example.com')])
            statuses.append((status, 'Too many messages' in body))
        self.check('the rate limit takes the first posts of an address and refuses the rest', statuses ==
                   [(302, False)] * 3 + [(429, True)] * 2, repr(statuses))
        self.check('the rate limit keeps nothing of a refused post',
                   len(self.csv_lines(page['csv'])) == 3
                   and len([m for m in self.mails() if 'Flood' in m['data']]) == 3,
                   repr(self.csv_lines(page['csv'])) + json.dumps(self.mails())[:800])
        folder = self.data_folder()
        counters = [n for n in os.listdir(folder) if re.match(r'posts-form1-[0-9a-f]{16}\.json(\.php)?$', n)]
        self.check('the rate limit counts per page in the form\'s data folder without the address',
                   len(counters) == 1 and '127.0.0.1' not in open(os.path.join(folder, counters[0])).read(),
                   repr(counters))

    def attacks(self, page):
        file, tag = page['file'], 'engine%d' % page['engine']
        cases = [('shell.php', b'<?php echo "pwned";'), ('x.phtml', b'<?php echo "pwned";'),
                 ('x.php.jpg', b'<?php echo "pwned";'), ('.htaccess', b'SetHandler application/x-httpd-php'),
                 ('../../escape.pdf', b'%PDF'), ('..\\..\\win.pdf', b'%PDF')]
        for name, data in cases:
            self.clear_mails()
            status, headers, body = post(self.port, file, [('formid', 'form1'), ('email', 'ann@example.com')],
                                         [('attachment', name, data)])
            self.check('%s upload %s stays harmless' % (tag, name), status in (302, 400), body[:300])
        bad = []
        data = self.data_folder()
        for root, dirs, files in os.walk(os.path.dirname(os.path.abspath(self.site))):
            for n in files:
                path = os.path.join(root, n)
                # The data files, whose names end in .php wherever they are.
                kept = root == data and re.match(r'^(formdata[0-9a-z-]*\.csv|posts-form1-[0-9a-f]+\.json)\.php$', n)
                if n.lower().endswith(('.php', '.phtml')) and not path.startswith(os.path.abspath(self.site) + '/engine') \
                        and os.path.dirname(path) != os.path.abspath(self.site) and not kept:
                    bad.append(path)
                if n in ('escape.pdf', 'win.pdf'):
                    bad.append(path)
                if n == '.htaccess':
                    with open(path, errors='replace') as f:
                        if 'x-httpd-php' in f.read():
                            bad.append(path)
        self.check(tag + ' never stores a runnable or misplaced upload', not bad, repr(bad))
        status, headers, body = post(self.port, file, [('formid', 'form1'), ('email', 'ann@example.com')],
                                     [('attachment', 'big.pdf', b'x' * (21 * 1024))])
        self.check(tag + ' refuses a file above the limit with 400', status == 400
                   and 'is bigger than the allowed 20 Kbytes!' in body, '%s %s' % (status, body[:600]))
        status, headers, body = post(self.port, file, [('formid', 'other'), ('email', 'bad')])
        self.check(tag + ' leaves posts of other forms to the page', status == 200 and 'ERRORPAGE' not in body
                   and '<form' in body, body[:300])
        status, body = get(self.port, file)
        self.check(tag + ' shows the page on GET', status == 200 and '<form' in body, body[:300])

    def captcha(self, page):
        file = page['file']
        for name, fields, passes in [('missing', [], False), ('empty', [('g-recaptcha-response', '')], False),
                                     ('wrong', [('g-recaptcha-response', 'wrong-answer')], False),
                                     ('list', [('g-recaptcha-response[]', 'right-answer')], False),
                                     ('right', [('g-recaptcha-response', 'right-answer')], True)]:
            self.clear_mails()
            status, headers, body = post(self.port, file, [('formid', 'form1'), ('name', 'Bob'),
                                                           ('email', 'bob@example.com')] + fields)
            if passes:
                self.check('captcha ' + name + ' answer lets the post through', status == 302 and len(self.mails()) >= 1,
                           '%s %s' % (status, body[:300]))
                answer = [m for m in self.mails() if 'We got it' in m['data']]
                self.check('captcha form answers with the fields', len(answer) == 1 and 'Name : Bob' in answer[0]['data'],
                           json.dumps(answer)[:800])
            else:
                self.check('captcha ' + name + ' answer stops the post with 403', status == 403
                           and "wasn't entered correctly" in body
                           and not self.mails(), '%s %s' % (status, body[:300]))
        self.check('captcha asks the verifier with the private key', any(a.get('secret') == ['the-private-key']
                                                                          for a in self.verifier_asked), '')

    def browse(self, steps):
        """Runs the Chromium visitor of submit-processor-form.js; its lines."""
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'submit-processor-form.js')
        result = subprocess.run(['node', script, 'http://127.0.0.1:%d/' % self.port + steps[0]] + steps[1:],
                                capture_output=True, text=True, timeout=120)
        lines = result.stdout.splitlines()
        faults = [line for line in lines if line.split('\t', 1)[0] in ('CONSOLE', 'PAGEERROR', 'BLOCKED', 'STEPERROR')]
        pages = [line.split('\t', 2) for line in lines if line.startswith('PAGE\t')]
        evals = [json.loads(line.split('\t', 1)[1]) for line in lines if line.startswith('EVAL\t')]
        return result.returncode, faults, pages, evals, result.stdout + result.stderr

    def browser(self, page, captcha_page):
        """A visitor in Chromium fills in the form, picks a file and sends it;
        another answers the captcha widget (its script a loopback stand-in)."""
        file = page['file']
        tag = 'chromium on engine%d' % page['engine']
        self.clear_mails()
        upload = os.path.join(self.work, 'browser report.pdf')
        with open(upload, 'wb') as f:
            f.write(b'%PDF-1.4 sent from chromium')
        shots = os.environ.get('PROCESSOR_SHOTS', self.work)
        status, faults, pages, evals, output = self.browse([
            file, 'fill:[name="name"]=Chromium Visitor', 'fill:[name="email"]=visitor@example.com',
            'fill:[name="message"]=Sent <b>from</b> a "browser"', 'check:#colour_blue',
            'file:[name="attachment"]=' + upload, 'shot:' + os.path.join(shots, 'processor-form.png'),
            'submit:#submit', 'shot:' + os.path.join(shots, 'processor-reply.png')])
        self.check(tag + ' loads the form and sends it without a script error', status == 0 and not faults
                   and len(pages) == 2 and '<?php' not in pages[0][2], output[-2000:])
        if len(pages) == 2:
            self.check(tag + ' ends on the success page', pages[1][1].endswith('/success.html')
                       and 'SUCCESS' in pages[1][2], repr(pages[1]))
        notification = [m for m in self.mails() if 'Name : Chromium Visitor' in m['data']]
        self.check(tag + ' mails the visitor\'s fields', len(notification) == 1
                   and 'visitor@example.com' in notification[0]['data'] and 'blue' in notification[0]['data'],
                   json.dumps(self.mails())[:1500])
        rows = sql(self.socket, "SELECT NAME, EMAIL, MESSAGE, COLOUR, ATTACHMENT FROM formsdb.%s WHERE NAME = "
                   "'Chromium Visitor'" % page['table'])
        self.check(tag + ' stores the row', rows is not None and len(rows) == 1
                   and rows[0][2] == 'Sent <b>from</b> a "browser"' and rows[0][3] == 'blue'
                   and 'browser_report.pdf' in rows[0][4], repr(rows))
        folder = os.path.join(self.site, 'files', 'uploads')
        stored = [n for n in os.listdir(folder) if n.endswith('browser_report.pdf')] if os.path.isdir(folder) else []
        content = open(os.path.join(folder, stored[0]), 'rb').read() if len(stored) == 1 else b''
        self.check(tag + ' stores the chosen file', content == b'%PDF-1.4 sent from chromium', repr(stored))
        lines = self.csv_lines(page['csv'])
        self.check(tag + ' appends the CSV line', any(',Chromium Visitor,visitor@example.com,' in l for l in lines),
                   repr(lines[-2:]))

        # The captcha: the widget's box and script, a post without the
        # answer stopped, one with it let through.
        cfile = captcha_page['file']
        self.clear_mails()
        status, faults, pages, evals, output = self.browse([
            cfile, 'eval:[document.querySelector(".g-recaptcha").getAttribute("data-stub-key"), '
            '!!document.querySelector("textarea[name=g-recaptcha-response]"), '
            '!!document.querySelector("script[src=\'https://www.google.com/recaptcha/api.js\']")]',
            'fill:[name="name"]=Carl', 'fill:[name="email"]=carl@example.com', 'submit:#submit'])
        # The refusal answers 403, which Chromium notes in the console.
        refused = [f for f in faults if 'the server responded with a status of 403' in f]
        self.check('chromium captcha widget comes from the service\'s script with the public key',
                   len(faults) == len(refused) and evals == [['the-public-key', True, True]], output[-2000:])
        self.check('chromium captcha without the answer is stopped with 403', len(refused) == 1 and len(pages) == 2
                   and "wasn't entered correctly" in pages[1][2] and not self.mails(), output[-2000:])
        status, faults, pages, evals, output = self.browse([
            cfile, 'fill:[name="name"]=Carl', 'fill:[name="email"]=carl@example.com', 'click:.stub-captcha',
            'shot:' + os.path.join(shots, 'processor-captcha.png'), 'submit:#submit'])
        self.check('chromium captcha answered goes through to the success page', status == 0 and not faults
                   and len(pages) == 2 and pages[1][1].endswith('/success.html')
                   and any('Name : Carl' in m['data'] for m in self.mails()), output[-2000:])

    def scanners(self, scan, full):
        """sqlmap over the form's fields and wapiti's injection, XSS, exec,
        file, CRLF and CSRF modules against one page, each within its time;
        a scanner that is missing, stops early or overruns fails the check.
        full: sqlmap at level 3 and risk 2 (a run of its own)."""
        page = scan['file']
        url = 'http://127.0.0.1:%d/%s' % (self.port, page)
        shots = os.environ.get('PROCESSOR_SHOTS', self.work)
        env = dict(os.environ, HOME=self.work)
        seconds = int(os.environ.get('PROCESSOR_SQLMAP_SECONDS', '3000' if full else '150'))
        csv = scan['csv']
        before = len(self.csv_lines(csv))
        if not shutil.which('sqlmap'):
            report(False, 'sqlmap runs', 'sqlmap is not installed (scripts/setup.sh installs it)')
        else:
            # Each request takes a fresh token and session from the page, as
            # a visitor's browser would.
            args = ['sqlmap', '-u', url, '--data',
                    'formid=form1&name=Ann&email=ann%40example.com&message=hi&csrf_token=x',
                    '-p', 'name,email,message', '--csrf-token=csrf_token', '--csrf-url=' + url,
                    '--level=3' if full else '--level=1', '--risk=2' if full else '--risk=1',
                    '--batch', '--flush-session', '--technique=BEUST', '--time-sec=1',
                    '--output-dir=' + os.path.join(self.work, 'sqlmap'), '--disable-coloring']
            try:
                result = subprocess.run(args, capture_output=True, text=True, timeout=seconds, env=env)
                output = result.stdout + result.stderr
                with open(os.path.join(shots, 'sqlmap-full.log' if full else 'sqlmap.log'), 'w') as log:
                    log.write(' '.join(args) + '\n' + output)
                tested = re.findall(r"parameter '(\w+)' does not seem to be injectable", output)
                self.check('sqlmap finds no injection in the form\'s fields',
                           'identified the following injection point' not in output
                           and 'appears to be injectable' not in output
                           and 'all tested parameters do not appear to be injectable' in output
                           and sorted(set(tested)) == ['email', 'message', 'name'], output[-2500:])
                # Its posts passed the token check and reached the processor.
                after = len(self.csv_lines(csv))
                self.check('sqlmap\'s posts reach the processor', after - before >= 20, '%d posts kept' % (after - before))
                before = after
            except subprocess.TimeoutExpired:
                report(False, 'sqlmap runs', 'sqlmap took longer than %d seconds' % seconds)
        if full:
            return
        if not shutil.which('wapiti'):
            report(False, 'wapiti runs', 'wapiti is not installed (scripts/setup.sh installs it)')
            return
        report_file = os.path.join(self.work, 'wapiti.json')
        # A visitor's session, so that the form wapiti reads carries its
        # token and the attacks reach the processor.
        cookie, token = visit(self.port, page)
        name, _, value = cookie.partition('=')
        cookie_file = os.path.join(self.work, 'wapiti-cookies.json')
        with open(cookie_file, 'w') as f:
            json.dump({'127.0.0.1': {'/': {name: {'value': value, 'expires': None, 'secure': False, 'port': None,
                                                  'version': 0}}}}, f)
        args = ['wapiti', '-u', url, '--scope', 'page', '-m', 'sql,xss,exec,file,crlf,csrf', '--flush-session',
                '--store-session', os.path.join(self.work, 'wapiti-session'), '-c', cookie_file, '-H', 'Cookie: ' + cookie,
                '-f', 'json', '-o', report_file]
        try:
            result = subprocess.run(args, capture_output=True, text=True, timeout=150, env=env)
            output = result.stdout + result.stderr
            with open(os.path.join(shots, 'wapiti.log'), 'w') as log:
                log.write(' '.join(args) + '\n' + output)
            found = {}
            if os.path.exists(report_file):
                with open(report_file) as f:
                    data = json.load(f)
                found = {name: items for name, items in data.get('vulnerabilities', {}).items() if items}
                found.update({name: items for name, items in data.get('anomalies', {}).items() if items})
            self.check('wapiti finds no injection, XSS, exec, file, CRLF or CSRF fault and no server error',
                       result.returncode == 0 and os.path.exists(report_file) and not found,
                       json.dumps(found)[:1500] + output[-800:])
            after = len(self.csv_lines(csv))
            self.check('wapiti\'s posts reach the processor', after - before >= 20, '%d posts kept' % (after - before))
        except subprocess.TimeoutExpired:
            report(False, 'wapiti runs', 'wapiti took longer than 150 seconds')

    def run(self):
        config = self.config
        # The scanners' page mails through sendmail: their run needs no SMTP
        # server (nor its certificates, a second of openssl).
        if config.get('scanners'):
            self.smtp_controller, self.smtp, ca = None, [], ''
        else:
            self.smtp_controller, self.smtp, ca = start_smtp(config['smtp_port'], self.work)
        self.verifier, self.verifier_asked = start_verifier(config['verify_port'])
        self.mysql, self.socket = start_mariadb(config['mysql_port'], self.work)
        self.port = free_port()
        self.php, self.notice_file, self.outbox, self.error_log = start_php(self.site, self.work, self.port,
                                                                           config['verify_port'], ca)
        try:
            for page in ([] if config.get('scanners') or config.get('hosting') else config['pages']):
                if page.get('scan'):
                    continue
                if page.get('captcha'):
                    self.captcha(page)
                elif page.get('limit'):
                    self.rate_limit(page)
                else:
                    self.main_path(page)
                    self.errors(page)
                    self.attacks(page)
                    self.guards(page)
                    if page['engine'] == 0:
                        self.too_large(page)
            if config.get('hosting'):
                self.hosting(config)
            if config.get('browser') and not config.get('scanners'):
                visitor = [p for p in config['pages'] if p.get('engine') == 4 and p.get('folder_uploads')]
                captcha = [p for p in config['pages'] if p.get('captcha')]
                if visitor and captcha:
                    self.browser(visitor[0], captcha[0])
                else:
                    report(False, 'browser', 'the site needs an SMTP page with folder uploads and a captcha page')
            if config.get('scanners'):
                scan = [p for p in config['pages'] if p.get('scan')]
                if scan:
                    self.scanners(scan[0], config['scanners'] == 'full')
                else:
                    report(False, 'scanners', 'the site needs a page for the scanners')
            log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
            if not config.get('scanners') and any(not page.get('captcha') for page in config['pages']):
                self.check('the server log names where the form data is kept',
                           'form data outside the document root' in log or
                           (config.get('hosting') and 'form data inside the site, in files that answer nothing' in log),
                           log[:800])
            self.check('secrets never reach the server log', 'the-smtp-secret' not in log and 'the-db-secret' not in log,
                       log[:800])
        finally:
            ended = self.php.end() if isinstance(self.php, web_servers.Server) else process_groups.end(self.php)
            ended = process_groups.end(self.mysql, 30) and ended
            if self.smtp_controller:
                self.smtp_controller.stop()
            self.verifier.shutdown()
        report(ended, 'the servers and their workers are ended with their process groups')


def main():
    site, config_file = sys.argv[1], sys.argv[2]
    with open(config_file) as f:
        config = json.load(f)
    work = tempfile.mkdtemp(prefix='processor-')
    try:
        Run(site, config, work).run()
    except Exception as error:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        if os.environ.get('KEEP_PROCESSOR_WORK'):
            shutil.copytree(site, os.path.join(work, 'site'), dirs_exist_ok=True)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
