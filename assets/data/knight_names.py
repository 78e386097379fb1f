"""The names of hired knights.

A knight's name is drawn from its id and the length of the list, so adding, removing or moving a name renames the
knights of every saved game. The last name of each list is never drawn.
"""

from data.rows import name_pairs, table

NAMES = {
    "maleNames": (
        "Aldric 奥德里克, Ambrose 安布罗斯, Ansel 安塞尔, Barnaby 巴纳比, Basil 巴兹尔, Bertram 伯特伦, Bram 布拉姆, "
        "Caspar 卡斯帕, Cedric 塞德里克, Conrad 康拉德, Corwin 科温, Crispin 克里斯平, Darian 达里安, Dunstan 邓斯坦, "
        "Edmund 埃德蒙, Elric 埃里克, Emmett 埃米特, Evander 伊凡德, Felix 菲利克斯, Fergus 弗格斯, Finn 芬恩, "
        "Gareth 加雷斯, Gideon 吉迪恩, Godric 戈德里克, Gunnar 贡纳尔, Hamish 哈米什, Hector 赫克托, Hugo 雨果, "
        "Idris 伊德里斯, Ivor 艾弗, Jasper 贾斯珀, Jory 乔里, Kasim 卡西姆, Kenrick 肯里克, Lambert 兰伯特, Leif 莱夫, "
        "Lionel 莱昂内尔, Lucan 卢坎, Magnus 马格努斯, Merrick 梅里克, Milo 米洛, Nestor 内斯特, Odo 奥多, Orson 奥森, "
        "Oswin 奥斯温, Percy 珀西, Piers 皮尔斯, Quentin 昆廷, Rafe 雷夫, Roland 罗兰, Rowan 罗文, Rufus 鲁弗斯, "
        "Silas 塞拉斯, Soren 索伦, Tariq 塔里克, Theo 西奥, Tobias 托比亚斯, Ulric 乌尔里克, Wilfred 威尔弗雷德, "
        "Yorick 约里克, Zane 赞恩"
    ),
    "femaleNames": (
        "Ada 艾达, Agnes 艾格尼丝, Amara 阿玛拉, Astrid 阿斯特丽德, Aurora 奥萝拉, Beatrix 碧翠丝, Briar 布莱尔, "
        "Bridget 布丽姬, Carys 卡莉丝, Cecily 塞西莉, Clara 克拉拉, Cora 科拉, Daphne 达芙妮, Delia 迪莉娅, "
        "Edith 伊迪丝, Elin 艾琳, Elowen 艾洛温, Esme 艾丝梅, Faye 菲伊, Fiona 菲奥娜, Freya 芙蕾雅, Gemma 洁玛, "
        "Greta 格蕾塔, Gwen 格温, Hazel 海泽尔, Hilda 希尔达, Imogen 伊莫金, Ingrid 英格丽, Iris 艾瑞丝, "
        "Isolde 伊索德, Ivy 艾薇, Juniper 朱妮珀, Keira 凯拉, Layla 蕾拉, Linnea 琳妮娅, Lyra 莱拉, Mabel 梅布尔, "
        "Maeve 梅芙, Marian 玛丽安, Matilda 玛蒂尔达, Mira 米拉, Nadia 娜迪娅, Nell 妮尔, Odette 奥黛特, Opal 欧珀, "
        "Petra 佩特拉, Phoebe 菲比, Rhea 瑞娅, Rosalind 罗莎琳, Sabine 萨宾, Selene 塞勒涅, Sigrid 西格丽德, "
        "Sylvie 希尔薇, Tamsin 塔姆辛, Thea 西娅, Una 尤娜, Vera 薇拉, Willa 薇洛, Wren 芮恩, Yvaine 伊薇恩, Zara 扎拉"
    ),
}


def key(english):
    return f"KNIGHT_NAME_{english}"


def tables():
    for name, names in NAMES.items():
        yield table(name, ({"names": key(english)} for english, _ in name_pairs(names)))


def texts():
    for names in NAMES.values():
        for english, chinese in name_pairs(names):
            yield key(english), english, chinese
