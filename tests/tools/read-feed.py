#!/usr/bin/python3
# Reads an RSS file as a feed reader does (Debian's python3-feedparser) and
# tells what it understood, one tab-separated line each:
#   BOZO<tab>0 or 1<tab>the reason
#   CHANNEL<tab>title<tab>link<tab>number of items
#   ITEM<tab>title<tab>link<tab>date as YYYY-MM-DDTHH:MM:SSZ or ""<tab>description
#   ENCLOSURE<tab>url<tab>length<tab>type
#   IMAGE<tab>url<tab>title<tab>link
import sys
import time

import feedparser


def clean(text):
    return str(text).replace('\t', ' ').replace('\r', ' ').replace('\n', ' ')


with open(sys.argv[1], 'rb') as f:
    data = f.read()
feed = feedparser.parse(data)
print('BOZO\t%d\t%s' % (1 if feed.bozo else 0, clean(feed.get('bozo_exception', ''))))
channel = feed.feed
print('CHANNEL\t%s\t%s\t%d' % (clean(channel.get('title', '')), clean(channel.get('link', '')), len(feed.entries)))
image = channel.get('image')
if image:
    print('IMAGE\t%s\t%s\t%s' % (clean(image.get('href', '')), clean(image.get('title', '')), clean(image.get('link', ''))))
for entry in feed.entries:
    date = entry.get('published_parsed')
    stamp = time.strftime('%Y-%m-%dT%H:%M:%SZ', date) if date else ''
    print('ITEM\t%s\t%s\t%s\t%s' % (clean(entry.get('title', '')), clean(entry.get('link', '')), stamp,
                                    clean(entry.get('description', ''))))
    for enclosure in entry.get('enclosures', []):
        print('ENCLOSURE\t%s\t%s\t%s' % (clean(enclosure.get('href', '')), clean(enclosure.get('length', '')),
                                         clean(enclosure.get('type', ''))))
